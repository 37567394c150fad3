/*
 * Shows the Prompter's messages and questions as modal message boxes, and carries Pause to a
 * blocking sleep of the calling thread. Each box is owned by the modal dialog on top when there is
 * one, else by the active window. The question boxes give their buttons the program's own
 * captions.
 */
#include "gui/common/QtPrompter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

#include "gui/common/Qt1251.h"

namespace brenvoll::ui {

namespace {
// The modal widget is preferred, so a box raised from inside a dialog is owned by that dialog
// rather than by the window beneath it.
QWidget* owner() {
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                             : QApplication::activeWindow();
}
}  // namespace

void QtPrompter::message(std::string_view text) {
    QMessageBox::information(owner(), QApplication::applicationDisplayName(), qs(text));
}

void QtPrompter::error(std::string_view text) {
    QMessageBox::critical(owner(), QString::fromUtf8("Ошибка"), qs(text));
}

// Returns true only for Yes; every other way of closing the box counts as No.
bool QtPrompter::ask(std::string_view text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral(" "), qs(text), QMessageBox::Yes | QMessageBox::No,
                    owner());
    box.button(QMessageBox::Yes)->setText(QString::fromUtf8("Да"));
    box.button(QMessageBox::No)->setText(QString::fromUtf8("Нет"));
    return box.exec() == QMessageBox::Yes;
}

Prompter::Answer QtPrompter::askYesNoCancel(std::string_view text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral(" "), qs(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, owner());
    box.button(QMessageBox::Yes)->setText(QString::fromUtf8("Да"));
    box.button(QMessageBox::No)->setText(QString::fromUtf8("Нет"));
    box.button(QMessageBox::Cancel)->setText(QString::fromUtf8("Отмена"));
    const int answer = box.exec();
    // Anything but Yes or No, including closing the box, counts as Cancel.
    return answer == QMessageBox::Yes ? Answer::Yes : answer == QMessageBox::No ? Answer::No : Answer::Cancel;
}

void QtPrompter::beep() {
    QApplication::beep();
}

void SleepPause::sleepMs(int milliseconds) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

}  // namespace brenvoll::ui
