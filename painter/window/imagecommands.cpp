// The File menu's picture commands, the Primer and Help items: the questions and dialogs are the
// window's, the picture itself changes in the workbench.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTimer>

#include "painter/canvas/imagefile.h"
#include "painter/canvas/picturereader.h"
#include "painter/editor/programpanel.h"
#include "painter/window/canvaswidget.h"
#include "painter/window/imagewindows.h"
#include "painter/window/mainwindow.h"
#include "painter/window/recentdocuments.h"
#include "painter/window/smallwindows.h"
#include "painter/workbench/workbench.h"
#include "platform/qt/helpwindow.h"
#include "platform/qt/modal.h"

namespace painter {

namespace {
// A window title is this prefix plus the file name, and askToSaveImage cuts off the prefix's
// length to get the name back.
const QString kTitlePrefix = QStringLiteral(" Pictor - ");

// The formats Save as offers, the first chosen at start.
struct SaveFormat {
    QString format, suffix, filter, mimeType;
};
// Order matters here: entry 0 is the fallback of saveFormatForFilter, and it is the starting
// filter when the picture's own format is not in the table.
const SaveFormat kSaveFormats[] = {
    {QStringLiteral("bmp"), QStringLiteral("bmp"), QStringLiteral("\u0420\u0438\u0441\u0443\u043d\u043e\u043a  (bmp) (*.bmp)"),
     QStringLiteral("image/bmp")},
    {QStringLiteral("png"), QStringLiteral("png"), QStringLiteral("PNG picture (png) (*.png)"), QStringLiteral("image/png")},
    {QStringLiteral("jpeg"), QStringLiteral("jpg"), QStringLiteral("JPEG picture (jpg, jpeg) (*.jpg *.jpeg)"),
     QStringLiteral("image/jpeg")},
};

// Matches the dialog's filter text exactly; a filter that is not in the table gives the first
// entry.
const SaveFormat& saveFormatForFilter(const QString& filter) {
    for (const SaveFormat& f : kSaveFormats)
        if (f.filter == filter) return f;
    return kSaveFormats[0];
}

// Returns null for a format that is not in the table. Save and the save question use that null to
// send the picture through Save as instead.
const SaveFormat* saveFormat(const QString& format) {
    for (const SaveFormat& f : kSaveFormats)
        if (f.format == format) return &f;
    return nullptr;
}

// Where Save as opens: beside the picture's file, or for a new picture the user's Pictures folder
// (the working folder when there is none), so that pictures do not land among the library folders.
QString saveFolderFor(const QString& currentPath, bool untitled) {
    if (!untitled) return QFileInfo(currentPath).absolutePath();
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // A Pictures location that is empty or is not an existing folder falls back to the working
    // folder.
    return !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::currentPath();
}
}  // namespace

// A picture counts as untitled while the window title equals kUntitledTitle exactly; setImageTitle
// ends that state.
bool TForm1::untitled() const { return windowTitle() == QString::fromLatin1(kUntitledTitle); }

void TForm1::setImageTitle(const QString& path, const QString& format) {
    CurrentImagePath = path;
    CurrentImageFormat = format;
    setWindowTitle(kTitlePrefix + QFileInfo(path).fileName());
}

// Writes the picture without its frame. On failure it shows the reason and returns false, so
// callers leave the modified flag set.
bool TForm1::writeImage(const QString& path, const QString& format) {
    QString error;
    if (writeImageFile(path, workbench_->pictureWithoutFrame(), &error, format)) return true;
    mindloom::showWarning(this, QStringLiteral("Pictor"),
                          QStringLiteral("The picture could not be saved as \"%1\": %2").arg(path, error));
    return false;
}

// Any answer other than Save (result 1) gives NotSave. With Save, an untitled picture or one in an
// unwritable format goes through Save as and gives SavedAs, whether or not the user then saved.
// Otherwise the picture is written in place, and the modified flag is cleared only when the write
// succeeds.
TForm1::SaveAnswer TForm1::askToSaveImage() {
    Form10->L->setText(QStringLiteral("Save changes to IMAGE <") + windowTitle().mid(kTitlePrefix.size()) +
                       QStringLiteral(">?"));
    if (mindloom::showModal(*Form10) != 1) return SaveAnswer::NotSave;
    if (untitled() || !saveFormat(CurrentImageFormat)) {
        N3Click();
        return SaveAnswer::SavedAs;
    }
    if (!writeImage(CurrentImagePath, CurrentImageFormat)) return SaveAnswer::Failed;
    workbench_->setImageModified(false);
    return SaveAnswer::Written;
}

void TForm1::N7Click() {
    // Every command returns while busy_ is set, so none can start during a long run.
    if (busy_) return;
    // The timer is stopped and the selection dropped before showChanges, so the question is asked
    // over the picture as it now stands.
    Timer1->stop();
    workbench_->dropSelection();
    showChanges();
    if (imageModified()) {
        const SaveAnswer answer = askToSaveImage();
        // After Save as the picture stays; a failed write keeps it too.
        if (answer == SaveAnswer::SavedAs || answer == SaveAnswer::Failed) return;
    }
    // A new picture follows NotSave or Written. Path Image1, format bmp and the untitled title
    // make the next Save go to Save as, with bmp offered first.
    workbench_->newImage();
    setWindowTitle(QString::fromLatin1(kUntitledTitle));
    CurrentImagePath = QStringLiteral("Image1");
    CurrentImageFormat = QStringLiteral("bmp");
    showChanges();
}

void TForm1::N8Click() {
    if (busy_) return;
    // Nothing happens unless the open window returns 1 with a picture read, and the save question
    // comes only after that, so cancelling the open never asks it.
    if (mindloom::showModal(*Form9) != 1 || Form9->picture().isNull()) return;
    if (imageModified()) {
        const SaveAnswer answer = askToSaveImage();
        if (answer == SaveAnswer::SavedAs || answer == SaveAnswer::Failed) return;
    }
    workbench_->openImage(Form9->picture());
    workbench_->setImageModified(false);
    setImageTitle(Form9->fileName(), Form9->format());
    showChanges();
}

// Reads pixels straight from a path, without asking to save changes first. An unreadable file
// leaves the current picture untouched and the call returns false.
bool TForm1::openImageFile(const QString& path) {
    PixelRead read = readPicturePixelsFile(path.toStdString());
    if (!read.ok()) {
        reportUnreadablePicture(this, QFileInfo(path).fileName(), QString::fromStdString(read.problem));
        return false;
    }
    workbench_->openPixels(std::move(read.pixels));
    workbench_->setImageModified(false);
    setImageTitle(QFileInfo(path).absoluteFilePath(), QString::fromStdString(read.format));
    showChanges();
    return true;
}

// Save writes the picture in its own format; one that cannot be written (GIF) goes to Save as.
void TForm1::N9Click() {
    if (busy_) return;
    if (untitled() || !saveFormat(CurrentImageFormat)) return N3Click();
    if (writeImage(CurrentImagePath, CurrentImageFormat)) workbench_->setImageModified(false);
}

void TForm1::N3Click() {
    if (busy_) return;
    // The folder, the filters and the starting suffix are all set before the dialog is shown.
    QFileDialog dialog(this, QStringLiteral("Save image as"));
    dialog.setDirectory(saveFolderFor(CurrentImagePath, untitled()));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const SaveFormat& f : kSaveFormats) filters << f.filter;
    dialog.setNameFilters(filters);
    // The picture's own format is offered first when it can be written.
    const SaveFormat* own = saveFormat(CurrentImageFormat);
    const SaveFormat& start = own ? *own : kSaveFormats[0];
    dialog.selectNameFilter(start.filter);
    dialog.setDefaultSuffix(start.suffix);
    // A change of filter in the dialog changes the suffix added to a name typed without one.
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog](const QString& filter) { dialog.setDefaultSuffix(saveFormatForFilter(filter).suffix); });
    if (mindloom::showModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    QString path = dialog.selectedFiles().front();
    // The name's ending says the format; a name without a picture ending gets the chosen filter's.
    QString format = formatForName(path);
    // This branch runs only when formatForName finds no picture format in the name; the filter
    // chosen last then decides both the ending and the format.
    if (format.isEmpty()) {
        const SaveFormat& chosen = saveFormatForFilter(dialog.selectedNameFilter());
        path += QLatin1Char('.') + chosen.suffix;
        format = chosen.format;
    }
    if (!writeImage(path, format)) return;
    // The title, the remembered path and the format change only after a successful write.
    setImageTitle(QFileInfo(path).absoluteFilePath(), format);
    // The recent-documents entry uses the absolute path just set, with its MIME type taken from
    // the table.
    addRecentDocument(recentDocumentsFile(), CurrentImagePath, saveFormat(format)->mimeType);
    workbench_->setImageModified(false);
}

void TForm1::N23Click() {
    if (busy_) return;
    workbench_->dropSelection();
    showChanges();
    Form11->setPixelSize(workbench_->picture().width(), workbench_->picture().height());
    mindloom::showModal(*Form11);
    // The size is applied however the window was closed; readWidth and readHeight fall back to the
    // stored or given pixel sizes.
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
        mindloom::showWarning(this, QStringLiteral("Pictor"), QStringLiteral("The printer could not be started."));
        return;
    }
    // The picture is drawn at 20,20 in printer device units with no scaling, so its printed size
    // depends on the printer's resolution.
    page.drawImage(QPoint(20, 20), workbench_->pictureWithoutFrame());
    page.end();
}

void TForm1::N24Click() {
    // Refused while a demonstration is already running, as well as while busy.
    if (DemoRunning || busy_) return;
    playDemonstrationWithNotice();
}

void TForm1::N25Click() { Help->openKeywordIndex(); }

void TForm1::N26Click() { mindloom::showModal(*Form12); }

void TForm1::N42Click() {
    // The statement menu is hidden through the hook only when installChangeFlow has set it.
    if (hideStatementMenu) hideStatementMenu();
    Form18->show();
}

void TForm1::ButtSClick() { panel->ButtSClick(); }

}  // namespace painter
