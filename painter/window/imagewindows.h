// The windows of the image commands: the open window TForm9 (folder, file list and preview), the
// save question TForm10 and the canvas size window TForm11.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace painter {

// "The picture "NAME" cannot be read: REASON." in a warning box over `parent`.
void reportUnreadablePicture(QWidget* parent, const QString& fileName, const QString& problem);

class TForm9 : public QDialog {
    Q_OBJECT
public:
    explicit TForm9(QWidget* parent = nullptr);

    QComboBox* DR;      // the places to start from: the root, the home folder, the working folder
    QLabel* folderLine; // the folder shown
    QListWidget* DI;    // ".." and the subfolders; a double click enters one
    QListWidget* FI;    // the picture files of the folder; a click previews
    QComboBox* FILTR;
    QLabel* Im;         // the preview, scaled into its box
    QPushButton* Button1;  // "Open", result 1; enabled once a picture is previewed
    QPushButton* Button2;  // "Cancel", result 2

    void setFolder(const QString& folder);
    QString folder() const { return folder_; }
    // FIClick for the file of that name in the current folder; false when it is not listed.
    bool clickFile(const QString& fileName);
    void FIClick(QListWidgetItem* item);

    // After result 1: the previewed picture, its full file name and its format ("bmp", "png",
    // "jpeg" or "gif").
    const QImage& picture() const { return picture_; }
    QString fileName() const { return fileName_; }
    QString format() const { return format_; }

protected:
    void showEvent(QShowEvent* event) override;  // FormShow: the file list follows FILTR

private:
    void DRChange(int index);
    void DIChange(QListWidgetItem* item);
    void listFiles();
    void clearPreview();

    QString folder_;
    QImage picture_;
    QString fileName_;
    QString format_;
};

class TForm10 : public QDialog {
    Q_OBJECT
public:
    explicit TForm10(QWidget* parent = nullptr);
    QLabel* Image1;
    QLabel* L;             // set by the caller
    QPushButton* Button1;  // "Save", result 1
    QPushButton* Button2;  // "Not save", result 2
};

class TForm11 : public QDialog {
    Q_OBJECT
public:
    static constexpr double kPixelsPerMillimetre = 3.79;
    static constexpr double kMillimetresPerPixel = 0.26385224274406332;

    explicit TForm11(QWidget* parent = nullptr);
    QLineEdit* EdMask1;  // width
    QLineEdit* EdMask2;  // height
    QLabel* Label1;
    QLabel* Label2;
    QGroupBox* RG;       // "Units of measurements": item 0 "Pixels", item 1 "Millimeters"
    QRadioButton* RGPixels;
    QRadioButton* RGMillimeters;
    QPushButton* Button1;  // "OK", result 1; refused while a side is empty or 0
    // Says when a side is larger than a canvas may be, or why OK was refused.
    QLabel* Note;

    // The caller's side: the size in pixels before showing, and after the window closed. A side
    // left empty or 0 (the window closed by its frame) keeps the size given before.
    void setPixelSize(int width, int height);
    int readWidth() const;
    int readHeight() const;

    void RGClick();
    void Button1Click();

private:
    struct Stored {
        QString pixels, millimetres;
    };
    void EdMaskChange(QLineEdit* field, Stored& stored);
    bool millimetres() const;
    // The sides named by `wide` and `high`, as "width", "height" or "width and the height".
    static QString sides(bool wide, bool high);
    void showLimit();

    Stored width_, height_;
    int givenWidth_ = 0, givenHeight_ = 0;
    bool filling_ = false;
};

// The number a size field holds, read as a decimal number and truncated; 0 for an empty field.
int truncatedNumber(const QString& text);

}  // namespace painter
