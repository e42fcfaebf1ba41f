// The File menu's picture commands, the Primer and Help items: the questions and dialogs are the
// window's, the picture itself changes in the workbench.
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include "canvaswidget.h"
#include "helpwindow.h"
#include "imagefile.h"
#include "imagewindows.h"
#include "mainwindow.h"
#include "modal.h"
#include "programpanel.h"
#include "recentdocuments.h"
#include "smallwindows.h"
#include "workbench.h"

namespace painter {

namespace {
const QString kTitlePrefix = QStringLiteral(" Pictor - ");
const QString kBitmapFilter = QStringLiteral("\u0420\u0438\u0441\u0443\u043d\u043e\u043a  (bmp) (*.bmp)");
const QString kPngFilter = QStringLiteral("PNG picture (png) (*.png)");
}  // namespace

bool TForm1::untitled() const { return windowTitle() == QString::fromLatin1(kUntitledTitle); }

void TForm1::setImageTitle(const QString& path) {
    CurrentImagePath = path;
    setWindowTitle(kTitlePrefix + QFileInfo(path).fileName());
}

bool TForm1::writeImage(const QString& path) {
    QString error;
    if (writeImageFile(path, workbench_->pictureWithoutFrame(), &error)) return true;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pictor"),
                    QStringLiteral("The picture could not be saved as \"%1\": %2").arg(path, error), QMessageBox::Ok,
                    this);
    mindloom::showModal(box);
    return false;
}

TForm1::SaveAnswer TForm1::askToSaveImage() {
    Form10->L->setText(QStringLiteral("Save changes to IMAGE <") + windowTitle().mid(kTitlePrefix.size()) +
                       QStringLiteral(">?"));
    if (mindloom::showModal(*Form10) != 1) return SaveAnswer::NotSave;
    if (untitled()) {
        N3Click();
        return SaveAnswer::SavedAs;
    }
    if (!writeImage(CurrentImagePath)) return SaveAnswer::Failed;
    workbench_->setImageModified(false);
    return SaveAnswer::Written;
}

void TForm1::N7Click() {
    if (busy_) return;
    Timer1->stop();
    workbench_->dropSelection();
    showChanges();
    if (imageModified()) {
        const SaveAnswer answer = askToSaveImage();
        // After Save as the picture stays; a failed write keeps it too.
        if (answer == SaveAnswer::SavedAs || answer == SaveAnswer::Failed) return;
    }
    workbench_->newImage();
    setWindowTitle(QString::fromLatin1(kUntitledTitle));
    CurrentImagePath = QStringLiteral("Image1");
    showChanges();
}

void TForm1::N8Click() {
    if (busy_) return;
    if (mindloom::showModal(*Form9) != 1 || Form9->picture().isNull()) return;
    if (imageModified()) {
        const SaveAnswer answer = askToSaveImage();
        if (answer == SaveAnswer::SavedAs || answer == SaveAnswer::Failed) return;
    }
    workbench_->openImage(Form9->picture());
    workbench_->setImageModified(false);
    setImageTitle(Form9->fileName());
    showChanges();
}

void TForm1::N9Click() {
    if (busy_) return;
    if (untitled()) return N3Click();
    if (writeImage(CurrentImagePath)) workbench_->setImageModified(false);
}

void TForm1::N3Click() {
    if (busy_) return;
    QFileDialog dialog(this, QStringLiteral("Save image as"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({kBitmapFilter, kPngFilter});
    dialog.setDefaultSuffix(QStringLiteral("bmp"));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter == kPngFilter ? QStringLiteral("png") : QStringLiteral("bmp"));
    });
    if (mindloom::showModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    QString path = dialog.selectedFiles().front();
    // The chosen filter decides the format of a name without a picture ending.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QStringLiteral("bmp") && suffix != QStringLiteral("png"))
        path += dialog.selectedNameFilter() == kPngFilter ? QStringLiteral(".png") : QStringLiteral(".bmp");
    if (!writeImage(path)) return;
    setImageTitle(QFileInfo(path).absoluteFilePath());
    addRecentDocument(recentDocumentsFile(), CurrentImagePath,
                      path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ? QStringLiteral("image/png")
                                                                                 : QStringLiteral("image/bmp"));
    workbench_->setImageModified(false);
}

void TForm1::N23Click() {
    if (busy_) return;
    workbench_->dropSelection();
    showChanges();
    Form11->setPixelSize(workbench_->picture().width(), workbench_->picture().height());
    mindloom::showModal(*Form11);
    workbench_->resizeCanvas(Form11->readWidth(), Form11->readHeight());
    showChanges();
}

void TForm1::NPClick() {
    if (busy_) return;
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (mindloom::showModal(dialog) != QDialog::Accepted) return;
    QPainter page;
    if (!page.begin(&printer)) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Pictor"), QStringLiteral("The printer could not be started."),
                        QMessageBox::Ok, this);
        mindloom::showModal(box);
        return;
    }
    page.drawImage(QPoint(20, 20), workbench_->pictureWithoutFrame());
    page.end();
}

void TForm1::N24Click() {
    if (DemoRunning || busy_) return;
    if (playDemonstration) playDemonstration();
}

void TForm1::N25Click() { Help->openKeywordIndex(); }

void TForm1::N26Click() { mindloom::showModal(*Form12); }

void TForm1::N42Click() {
    if (hideStatementMenu) hideStatementMenu();
    Form18->show();
}

void TForm1::ButtSClick() { panel->ButtSClick(); }

}  // namespace painter
