#include "disposal/TfrmBaixaBem.h"

#include "ui/PageControl.h"

// A new item starts with every field empty: there is no new-record handler.
void TfrmBaixaBem::BindItemEvents() {
    cdsItCapaOperaBem->BeforePost = [this](DataSet& dataSet) {
        cdsItCapaOperaBemBeforePost(dataSet);
    };
    cdsItCapaOperaBem->AfterPost = [this](DataSet& dataSet) {
        cdsItCapaOperaBemAfterPost(dataSet);
    };
    cdsItCapaOperaBem->AfterDelete = [this](DataSet& dataSet) {
        cdsItCapaOperaBemAfterDelete(dataSet);
    };
    cdsItCapaOperaBem->AfterCancel = [this](DataSet& dataSet) {
        cdsItCapaOperaBemAfterCancel(dataSet);
    };
    cdsItCapaOperaBem->AfterScroll = [this](DataSet& dataSet) {
        cdsItCapaOperaBemAfterScroll(dataSet);
    };
    dtsItCapaOperaBem->OnStateChange = [this](zeb::data::DataSource& sender) {
        dtsItCapaOperaBemStateChange(sender);
    };
    pgcBem->OnChange = [this](Component& sender) {
        pgcBemChange(sender);
    };
    pgcBem->OnEnter = [this](Component& sender) {
        pgcBemEnter(sender);
    };
    pgcBem->OnExit = [this](Component& sender) {
        pgcBemExit(sender);
    };
}
