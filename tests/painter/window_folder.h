// A working folder of its own for every main-window test (the library folder is looked for
// there), removed afterwards.
#pragma once

#include <QCoreApplication>

#include <atomic>
#include <filesystem>
#include <string>

class WindowFolder {
public:
    explicit WindowFolder(const std::string& prefix) {
        static std::atomic<int> serial{0};
        path_ = std::filesystem::temp_directory_path() /
                (prefix + std::to_string(QCoreApplication::applicationPid()) + "_" + std::to_string(serial++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~WindowFolder() { std::filesystem::remove_all(path_); }
    WindowFolder(const WindowFolder&) = delete;
    WindowFolder& operator=(const WindowFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
