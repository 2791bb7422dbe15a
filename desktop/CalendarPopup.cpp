/*
 * Shows one month as a fixed grid of weeks and lets the user move the current day with the arrow
 * buttons or keys. current_ is the state behind it all: SetCurrent changes it and has Fill rebuild
 * the title and cells, and Choose closes the popup and reports it. Each cell carries its full
 * date, so clicking a greyed day of a neighbouring month chooses that very day.
 */
#include "CalendarPopup.h"

#include "HostTexts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace zeb::desktop {

namespace {

// Six rows hold any month: up to 6 leading days plus 31 make 37, more than the 35 cells of five
// rows.
constexpr int kWeeks = 6;

} // namespace

QString CalendarPopup::MonthName(int month) {
    // Months count from 1 and the list from 0; value() gives an empty string for a month outside
    // the list.
    return texts::kMonthNames.value(month - 1);
}

CalendarPopup::CalendarPopup(const QStringList& weekdayNames, QDate shown, QWidget* parent)
    : QWidget(parent, Qt::Popup)
    , weekdayNames_(weekdayNames)
    , current_(shown.isValid() ? shown : QDate::currentDate())
    , title_(new QLabel(this))
    , days_(new QTableWidget(kWeeks, 7, this)) {
    setObjectName(QStringLiteral("calendarPopup"));
    // Closing also deletes the popup, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* previous = new QToolButton(this);
    previous->setArrowType(Qt::LeftArrow);
    previous->setAutoRaise(true);
    auto* next = new QToolButton(this);
    next->setArrowType(Qt::RightArrow);
    next->setAutoRaise(true);
    // addMonths clips the day to the month's length: 31 March back one month gives the last day of
    // February, and going forward again does not restore the 31st.
    connect(previous, &QToolButton::clicked, this, [this] { SetCurrent(current_.addMonths(-1)); });
    connect(next, &QToolButton::clicked, this, [this] { SetCurrent(current_.addMonths(1)); });
    title_->setAlignment(Qt::AlignCenter);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);

    QStringList headers;
    for (const QString& name : weekdayNames_)
        headers << name.left(3);
    days_->setHorizontalHeaderLabels(headers);
    for (int column = 0; column < 7; ++column)
        days_->horizontalHeaderItem(column)->setToolTip(weekdayNames_.value(column));
    days_->verticalHeader()->hide();
    days_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    days_->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    days_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    days_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Without focus the table cannot take the arrow keys that keyPressEvent handles.
    days_->setFocusPolicy(Qt::NoFocus);
    connect(days_, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (QTableWidgetItem* cell = days_->item(row, column)) {
            current_ = cell->data(Qt::UserRole).toDate();
            Choose();
        }
    });

    auto* header = new QHBoxLayout;
    header->addWidget(previous);
    header->addWidget(title_, 1);
    header->addWidget(next);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(header);
    layout->addWidget(days_);
    resize(300, 200);
    Fill();
}

QString CalendarPopup::Title() const {
    return title_->text();
}

void CalendarPopup::SetCurrent(const QDate& date) {
    if (!date.isValid())
        return;
    current_ = date;
    Fill();
}

void CalendarPopup::Fill() {
    title_->setText(
        QStringLiteral("%1 de %2").arg(MonthName(current_.month())).arg(current_.year()));
    const QDate first(current_.year(), current_.month(), 1);
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday), so % 7 counts the days since Sunday. A month
    // starting on a Wednesday begins the grid 3 days earlier; one starting on a Sunday has day 1
    // in the first cell.
    QDate day = first.addDays(-(first.dayOfWeek() % 7));
    for (int row = 0; row < kWeeks; ++row) {
        for (int column = 0; column < 7; ++column, day = day.addDays(1)) {
            auto* cell = new QTableWidgetItem(QString::number(day.day()));
            cell->setData(Qt::UserRole, day);
            cell->setTextAlignment(Qt::AlignCenter);
            cell->setToolTip(weekdayNames_.value(column));
            if (day.month() != current_.month())
                cell->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
            // The table owns its items and deletes the one being replaced, so a refill needs no
            // clearing first.
            days_->setItem(row, column, cell);
            if (day == current_)
                days_->setCurrentCell(row, column);
        }
    }
}

void CalendarPopup::Choose() {
    // The popup is gone from the screen before the handler runs. Deletion on close is deferred to
    // the event loop, so OnChosen can still be read after close().
    const QDate chosen = current_;
    close();
    if (OnChosen)
        OnChosen(chosen);
}

void CalendarPopup::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Choose();
        return;
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Left:
        SetCurrent(current_.addDays(-1));
        return;
    case Qt::Key_Right:
        SetCurrent(current_.addDays(1));
        return;
    case Qt::Key_Up:
        SetCurrent(current_.addDays(-7));
        return;
    case Qt::Key_Down:
        SetCurrent(current_.addDays(7));
        return;
    case Qt::Key_PageUp:
        SetCurrent(current_.addMonths(-1));
        return;
    case Qt::Key_PageDown:
        SetCurrent(current_.addMonths(1));
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace zeb::desktop
