/*
 * Shows message boxes and file dialogs and opens addresses, with each method's work wrapped in
 * onGuiThread. On the GUI thread that work runs directly; from another thread it is queued to the
 * application object, and the caller sleeps until the user has answered. The GUI thread must
 * therefore not be waiting for that same caller, or neither would go on.
 */
#include "MessageBoxInteraction.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QThread>

#include <type_traits>

namespace {

// Runs call on the GUI thread and returns its result; a worker thread blocks until then.
template <typename Call> auto onGuiThread(Call call)
{
    // A blocking queued call to the caller's own thread would deadlock, so the GUI thread calls
    // directly.
    if (QThread::currentThread() == qApp->thread())
        return call();
    using Result = std::invoke_result_t<Call>;
    // A void call needs its own branch, since no variable can hold its result.
    if constexpr (std::is_void_v<Result>) {
        QMetaObject::invokeMethod(qApp, call, Qt::BlockingQueuedConnection);
    } else {
        // The lambda may refer to these locals because the blocking call keeps this frame alive
        // until it has run.
        Result result{};
        QMetaObject::invokeMethod(
            qApp, [&result, &call] { result = call(); }, Qt::BlockingQueuedConnection);
        return result;
    }
}

// Asked for when a dialog opens, so the dialog belongs to the window active then; null, meaning no
// parent, when none is active.
QWidget *dialogParent()
{
    return QApplication::activeWindow();
}

// Qt's own file dialog matches a filter's pattern whatever the letter case of a file name, so
// "x.Pppf" is offered with "*.PPPF"; desktop dialogs may match the case exactly.
constexpr QFileDialog::Options fileDialogOptions = QFileDialog::DontUseNativeDialog;

} // namespace

void MessageBoxInteraction::showWarning(const QString &message)
{
    onGuiThread(
        [&] { QMessageBox::warning(dialogParent(), QApplication::applicationDisplayName(), message); });
}

void MessageBoxInteraction::showError(const QString &message)
{
    onGuiThread(
        [&] { QMessageBox::critical(dialogParent(), QApplication::applicationDisplayName(), message); });
}

// An answer other than Yes, such as closing the box, gives false.
bool MessageBoxInteraction::askYesNo(const QString &question)
{
    return onGuiThread([&] {
        return QMessageBox::question(dialogParent(), QApplication::applicationDisplayName(), question,
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    });
}

// Returns an empty string when the user cancels.
QString MessageBoxInteraction::chooseSaveFileName(const QString &caption, const QString &folder,
                                                  const QString &filter)
{
    return onGuiThread([&] {
        return QFileDialog::getSaveFileName(dialogParent(), caption, folder, filter, nullptr,
                                            fileDialogOptions);
    });
}

QString MessageBoxInteraction::chooseOpenFileName(const QString &caption, const QString &folder,
                                                  const QString &filter)
{
    return onGuiThread([&] {
        return QFileDialog::getOpenFileName(dialogParent(), caption, folder, filter, nullptr,
                                            fileDialogOptions);
    });
}

bool MessageBoxInteraction::openUrl(const QUrl &url)
{
    return onGuiThread([&] { return QDesktopServices::openUrl(url); });
}
