#pragma once

#include <QDate>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QTableWidget;

namespace zeb::desktop {

// The month calendar of a date edit, its columns titled with the edit's
// weekday names (Sunday first). Choosing a day (click or Enter) reports it
// and closes; Esc closes.
class CalendarPopup : public QWidget {
public:
    CalendarPopup(const QStringList& weekdayNames, QDate shown, QWidget* parent = nullptr);

    std::function<void(const QDate& date)> OnChosen;

    QDate Current() const { return current_; }
    void SetCurrent(const QDate& date);
    QString Title() const;

    static QString MonthName(int month);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Fill();
    void Choose();

    QStringList weekdayNames_;
    QDate current_;
    QLabel* title_;
    QTableWidget* days_;
};

} // namespace zeb::desktop
