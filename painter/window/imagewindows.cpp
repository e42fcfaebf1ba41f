/*
 * Builds the painter's small modal windows for pictures: a picture browser for opening (TForm9),
 * the save-changes question (TForm10) and the canvas-size entry (TForm11), together with the
 * number reading and the unreadable-picture warning they share. TForm9 keeps a current folder and
 * fills the folder and file lists from it, using the chosen mask. Each file click reads that file
 * into a preview, which is also the picture the caller takes after OK. TForm11 keeps each side as
 * a pair of pixel and millimetre strings, updated from whichever unit the fields show, and always
 * hands back pixels.
 */
#include "painter/window/imagewindows.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <cmath>

#include "painter/canvas/picturereader.h"
#include "painter/window/smallwindows.h"
#include "painter/workbench/workbench.h"
#include "platform/qt/modal.h"

namespace painter {
namespace {

// Side of the square preview label, in pixels.
constexpr int kPreviewSize = 200;

struct PictureFilter {
    const char* description;
    // Space-separated masks, which listFiles splits on spaces into separate name filters.
    const char* masks;
};
// The first is selected at start: every picture the painter can open.
constexpr PictureFilter kFilters[] = {
    {"Pictures (bmp, png, jpeg, gif)", "*.bmp *.png *.jpg *.jpeg *.gif"},
    {"\u0420\u0438\u0441\u0443\u043d\u043a\u0438 (bmp)", "*.bmp"},
    {"Pictures (png)", "*.png"},
    {"Pictures (jpeg)", "*.jpg *.jpeg"},
};

}  // namespace

// Reads a number as typed: spaces are trimmed, fractions are cut toward zero, and text that does
// not parse, or that parses to an infinite or NaN value, gives 0. For example " 12.9 " gives 12,
// "-3.7" gives -3 and "" gives 0.
int truncatedNumber(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return 0;
    return static_cast<int>(std::trunc(value));
}

// ---- TForm9 -----------------------------------------------------------------------------------

TForm9::TForm9(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Open"));
    paintSilver(this);
    DR = new QComboBox(this);
    // Each shortcut keeps its folder path as item data, which DRChange reads back; the paths are
    // taken when the window is built.
    DR->addItem(QStringLiteral("Working folder"), QDir::currentPath());
    DR->addItem(QStringLiteral("Home folder"), QDir::homePath());
    DR->addItem(QStringLiteral("/"), QDir::rootPath());
    folderLine = new QLabel(this);
    folderLine->setTextFormat(Qt::PlainText);
    folderLine->setWordWrap(true);
    DI = new QListWidget(this);
    FI = new QListWidget(this);
    FILTR = new QComboBox(this);
    for (const PictureFilter& filter : kFilters) FILTR->addItem(QString::fromUtf8(filter.description), filter.masks);
    Im = new QLabel(this);
    Im->setFixedSize(kPreviewSize, kPreviewSize);
    Im->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Im->setAlignment(Qt::AlignCenter);
    Button1 = resultButton(this, QStringLiteral("Open"), 1);
    Button2 = resultButton(this, QStringLiteral("Cancel"), 2);
    // Open stays disabled until a file has been read into the preview.
    Button1->setEnabled(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Folders"), this), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Pictures"), this), 0, 1);
    layout->addWidget(DR, 1, 0);
    layout->addWidget(FILTR, 1, 1);
    layout->addWidget(folderLine, 2, 0, 1, 3);
    layout->addWidget(DI, 3, 0);
    layout->addWidget(FI, 3, 1);
    layout->addWidget(Im, 3, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    layout->addLayout(buttons, 4, 0, 1, 3);
    resize(640, 380);

    // The signal is activated rather than currentIndexChanged, so choosing the same shortcut again
    // reopens its folder.
    connect(DR, &QComboBox::activated, this, &TForm9::DRChange);
    // Folders open on activation (a double-click or Enter) and files preview on a single click.
    // Activating a file previews it and closes the window with 1 only when the file was readable.
    connect(DI, &QListWidget::itemActivated, this, &TForm9::DIChange);
    connect(FI, &QListWidget::itemClicked, this, &TForm9::FIClick);
    connect(FI, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        FIClick(item);
        if (!picture_.isNull()) done(1);
    });
    connect(FILTR, &QComboBox::currentIndexChanged, this, &TForm9::listFiles);
    // The list starts in the working folder, and reopening the window keeps whichever folder was
    // last shown.
    setFolder(QDir::currentPath());
}

// The file list is rebuilt at every showing, so files added in the meantime appear, and any
// earlier preview is cleared.
void TForm9::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    listFiles();
}

void TForm9::DRChange(int index) { setFolder(DR->itemData(index).toString()); }

void TForm9::DIChange(QListWidgetItem* item) {
    // ".." goes through absoluteFilePath and then canonicalPath in setFolder, so climbing up gives
    // the plain parent path.
    if (item) setFolder(QDir(folder_).absoluteFilePath(item->text()));
}

void TForm9::setFolder(const QString& folder) {
    const QDir dir(folder);
    // A folder that does not exist is ignored, and the current listing stays as it is.
    if (!dir.exists()) return;
    folder_ = dir.canonicalPath();
    folderLine->setText(folder_);
    DI->clear();
    // The root gets no ".." entry because it has no parent.
    if (!dir.isRoot()) DI->addItem(QStringLiteral(".."));
    DI->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    listFiles();
}

// Relisting always drops the preview and disables Open, so a picture chosen under one mask is not
// opened after the mask changes.
void TForm9::listFiles() {
    FI->clear();
    clearPreview();
    const QStringList masks = FILTR->currentData().toString().split(' ');
    FI->addItems(QDir(folder_).entryList(masks, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void TForm9::clearPreview() {
    picture_ = QImage();
    fileName_.clear();
    format_.clear();
    Im->clear();
    Button1->setEnabled(false);
}

// Selects and previews a file by its exact listed name. Returns false when the current list does
// not hold that name.
bool TForm9::clickFile(const QString& fileName) {
    const QList<QListWidgetItem*> found = FI->findItems(fileName, Qt::MatchExactly);
    if (found.isEmpty()) return false;
    FI->setCurrentItem(found.front());
    FIClick(found.front());
    return true;
}

void TForm9::FIClick(QListWidgetItem* item) {
    if (!item) return;
    // The previous preview is cleared first, so a failed read leaves Open disabled instead of
    // pointing at the earlier picture.
    clearPreview();
    const QString path = QDir(folder_).absoluteFilePath(item->text());
    PictureRead read = readPictureFile(path.toStdString());
    if (!read.ok()) {
        // The preview stays empty and the window open for another choice.
        reportUnreadablePicture(this, item->text(), QString::fromStdString(read.problem));
        return;
    }
    picture_ = std::move(read.picture);
    fileName_ = path;
    format_ = QString::fromStdString(read.format);
    // The preview is scaled to fit inside the label's frame, keeping its proportions, while the
    // stored picture stays at full size.
    Im->setPixmap(QPixmap::fromImage(
        picture_.scaled(Im->contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    Button1->setEnabled(true);
}

// Shared by the open window and TForm1::openImageFile; the text carries the file name and the
// reader's reason.
void reportUnreadablePicture(QWidget* parent, const QString& fileName, const QString& problem) {
    mindloom::showWarning(parent, QStringLiteral("Open"),
                          QStringLiteral("The picture \"%1\" cannot be read: %2.").arg(fileName, problem));
}

// ---- TForm10 ----------------------------------------------------------------------------------

TForm10::TForm10(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Confirm"));
    paintSilver(this);
    Image1 = questionPicture(this);
    L = new QLabel(this);
    L->setTextFormat(Qt::PlainText);
    Button1 = resultButton(this, QStringLiteral("Save"), 1);
    Button2 = resultButton(this, QStringLiteral("Not save"), 2);
    auto* layout = new QVBoxLayout(this);
    auto* question = new QHBoxLayout;
    question->addWidget(Image1);
    question->addWidget(L, 1);
    layout->addLayout(question);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // The label's text comes from the caller; the window grows with it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// ---- TForm11 ----------------------------------------------------------------------------------

TForm11::TForm11(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Sizes of a canvas"));
    paintSilver(this);
    auto digits = [this] {
        auto* field = new QLineEdit(this);
        // Each field accepts at most five digits, so no sign or fraction can be typed.
        field->setMaxLength(5);
        field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), field));
        return field;
    };
    EdMask1 = digits();
    EdMask2 = digits();
    Label1 = new QLabel(QStringLiteral("Width"), this);
    Label2 = new QLabel(QStringLiteral("Height"), this);
    RG = new QGroupBox(QStringLiteral("Units of measurements"), this);
    RGPixels = new QRadioButton(QStringLiteral("Pixels"), RG);
    RGMillimeters = new QRadioButton(QStringLiteral("Millimeters"), RG);
    RGPixels->setChecked(true);
    auto* units = new QHBoxLayout(RG);
    units->addWidget(RGPixels);
    units->addWidget(RGMillimeters);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Note = new QLabel(this);
    Note->setTextFormat(Qt::PlainText);
    Note->setWordWrap(true);
    Note->setFixedWidth(220);
    Note->setStyleSheet(QStringLiteral("color: #a00000;"));
    Note->hide();

    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(EdMask1, 0, 1);
    layout->addWidget(Label2, 1, 0);
    layout->addWidget(EdMask2, 1, 1);
    layout->addWidget(RG, 2, 0, 1, 2);
    layout->addWidget(Note, 3, 0, 1, 2);
    layout->addWidget(Button1, 4, 0, 1, 2, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Each field updates its own stored pair on every edit, including the edits made by setText in
    // RGClick and setPixelSize.
    connect(EdMask1, &QLineEdit::textChanged, this, [this] { EdMaskChange(EdMask1, width_); });
    connect(EdMask2, &QLineEdit::textChanged, this, [this] { EdMaskChange(EdMask2, height_); });
    connect(RGMillimeters, &QRadioButton::toggled, this, &TForm11::RGClick);
    connect(Button1, &QPushButton::clicked, this, &TForm11::Button1Click);
}

bool TForm11::millimetres() const { return RGMillimeters->isChecked(); }

// Stores the field's value under the unit now shown and derives the other unit from it,
// truncating. The early return skips a value equal to what is already stored, so the setText in
// RGClick after a unit switch does not recompute. For example, 100 pixels stores millimetres as
// int(100*kMillimetresPerPixel); switching to millimetres shows that number, and the check keeps
// the 100 pixels. An empty stored string always takes the new value.
void TForm11::EdMaskChange(QLineEdit* field, Stored& stored) {
    const int v = truncatedNumber(field->text());
    if (millimetres()) {
        if (truncatedNumber(stored.millimetres) == v && !stored.millimetres.isEmpty()) return;
        stored.millimetres = QString::number(v);
        stored.pixels = QString::number(static_cast<int>(v * kPixelsPerMillimetre));
    } else {
        if (truncatedNumber(stored.pixels) == v && !stored.pixels.isEmpty()) return;
        stored.pixels = QString::number(v);
        stored.millimetres = QString::number(static_cast<int>(v * kMillimetresPerPixel));
    }
    showLimit();
}

// Names the flagged sides; it is meant to be called with at least one flag set, and with both set
// it names both.
QString TForm11::sides(bool wide, bool high) {
    return wide && high ? QStringLiteral("width and the height") : wide ? QStringLiteral("width") : QStringLiteral("height");
}

// Warns while either stored pixel size exceeds Workbench::kMaxSide, in either unit, and hides the
// note otherwise. Because it always rewrites the note, the next edit also replaces the empty-side
// message set by Button1Click.
void TForm11::showLimit() {
    const bool wide = truncatedNumber(width_.pixels) > Workbench::kMaxSide;
    const bool high = truncatedNumber(height_.pixels) > Workbench::kMaxSide;
    Note->setText(wide || high ? QStringLiteral("A canvas is at most %1 pixels on a side: the %2 will be %1.")
                                     .arg(Workbench::kMaxSide)
                                     .arg(sides(wide, high))
                               : QString());
    Note->setVisible(wide || high);
}

void TForm11::RGClick() {
    const bool mm = millimetres();
    EdMask1->setText(mm ? width_.millimetres : width_.pixels);
    EdMask2->setText(mm ? height_.millimetres : height_.pixels);
}

void TForm11::Button1Click() {
    // Both sides are checked in pixels, whatever unit is shown, because pixels are what the caller
    // reads.
    const bool noWidth = truncatedNumber(width_.pixels) <= 0, noHeight = truncatedNumber(height_.pixels) <= 0;
    if (noWidth || noHeight) {
        Note->setText(QStringLiteral("Type the %1: a canvas has at least 1 pixel on each side.").arg(sides(noWidth, noHeight)));
        Note->show();
        (noWidth ? EdMask1 : EdMask2)->setFocus();
        return;
    }
    // Either branch leaves Pixels selected and the fields rewritten from the stored pixels, so the
    // fields agree with readWidth and readHeight.
    if (millimetres())
        RGPixels->setChecked(true);  // toggles RGMillimeters, which runs RGClick
    else
        RGClick();
    done(1);
}

// Pixels is checked first, so the setText calls that follow store the sizes as pixels. The given
// sizes are kept as the fallback for readWidth and readHeight.
void TForm11::setPixelSize(int width, int height) {
    givenWidth_ = width;
    givenHeight_ = height;
    RGPixels->setChecked(true);
    EdMask1->setText(QString::number(width));
    EdMask2->setText(QString::number(height));
}

// The stored pixel values, which the fields show after OK; a window closed by its frame while
// showing millimetres still gives pixels.
int TForm11::readWidth() const {
    const int width = truncatedNumber(width_.pixels);
    return width > 0 ? width : givenWidth_;
}
int TForm11::readHeight() const {
    const int height = truncatedNumber(height_.pixels);
    return height > 0 ? height : givenHeight_;
}

}  // namespace painter
