// Where Save as opens: a new picture in the user's Pictures folder, a picture from a file beside
// that file, so that pictures do not land among the library folders of the working folder.
#include <QDir>
#include <QFileDialog>

#include <cstdlib>

#include "tests/painter/window_test_support.h"

namespace paintertest {
namespace {

class SaveFolderTest : public WindowTest {
protected:
    SaveFolderTest() {
        // A home of the test's own, with no user-dirs file: Pictures is $HOME/Pictures.
        QDir(dir.path()).mkpath(QStringLiteral("home/Pictures"));
        setVariable("HOME", dir.filePath(QStringLiteral("home")));
        setVariable("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("home/.config")));
    }
    ~SaveFolderTest() override {
        for (const auto& [name, value] : saved_)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    void setVariable(const char* name, const QString& value) {
        saved_.emplace_back(name, qgetenv(name));
        qputenv(name, value.toLocal8Bit());
    }
    // The folder the Save as window opens in (the window is cancelled).
    QString saveAsFolder() {
        QString folder;
        ModalAnswers answers;
        answers.expect<QFileDialog>([&](QFileDialog& dialog) {
            folder = dialog.directory().absolutePath();
            return int(QDialog::Rejected);
        });
        window->N3Click();
        return folder;
    }
    std::vector<std::pair<const char*, QByteArray>> saved_;
};

TEST_F(SaveFolderTest, NewPictureInPicturesAndOpenedOneBesideItsFile) {
    EXPECT_EQ(saveAsFolder(), QDir(dir.filePath(QStringLiteral("home/Pictures"))).absolutePath());

    QDir(dir.path()).mkpath(QStringLiteral("album"));
    QImage photo(8, 8, QImage::Format_RGB32);
    photo.fill(Qt::green);
    const QString file = dir.filePath(QStringLiteral("album/photo.png"));
    ASSERT_TRUE(photo.save(file));
    ASSERT_TRUE(window->openImageFile(file));
    EXPECT_EQ(saveAsFolder(), QDir(dir.filePath(QStringLiteral("album"))).absolutePath());
}

}  // namespace
}  // namespace paintertest
