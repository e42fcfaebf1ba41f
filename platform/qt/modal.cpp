/*
 * Every modal window in the program goes through showModal, so that an installed script can answer
 * in a person's place. The script lives in one function-local static that setModalScript replaces
 * and showModal reads on each call.
 */
#include "platform/qt/modal.h"

#include <QDialog>
#include <QMessageBox>

namespace mindloom {
namespace {
ModalScript& script() {
    static ModalScript instance;
    return instance;
}
}  // namespace

int showModal(QDialog& dialog) {
    // With a script set, the dialog is never shown; setting its result keeps dialog.result() in
    // step with the value returned.
    if (script()) {
        const int result = script()(dialog);
        dialog.setResult(result);
        return result;
    }
    return dialog.exec();
}

void showWarning(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    showModal(box);
}

void setModalScript(ModalScript s) { script() = std::move(s); }

}  // namespace mindloom
