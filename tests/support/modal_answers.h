// Scripted answers to the modal windows of a window test: each window that opens must be the
// one the test expects next, and a window nobody expected fails the test instead of waiting.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>

#include <deque>
#include <functional>

#include "platform/qt/modal.h"

namespace mindloomtest {

inline void refuseModalWindows() {
    mindloom::setModalScript([](QDialog& dialog) {
        ADD_FAILURE() << "a modal window opened outside the test's answers: " << dialog.metaObject()->className();
        return 0;
    });
}

// Modal windows answered in order; a window nobody expected fails the test.
class ModalAnswers {
public:
    using Answer = std::function<int(QDialog&)>;
    ModalAnswers() {
        mindloom::setModalScript([this](QDialog& dialog) {
            ++shown_;
            if (answers_.empty()) {
                ADD_FAILURE() << "unexpected modal window: " << dialog.metaObject()->className() << " \""
                              << dialog.windowTitle().toStdString() << "\"";
                return 0;
            }
            Answer next = std::move(answers_.front());
            answers_.pop_front();
            return next(dialog);
        });
    }
    ~ModalAnswers() {
        refuseModalWindows();
        EXPECT_TRUE(answers_.empty()) << answers_.size() << " modal answers were not used";
    }
    ModalAnswers(const ModalAnswers&) = delete;
    ModalAnswers& operator=(const ModalAnswers&) = delete;

    // The next modal window must be of type T; `answer` may inspect and fill it.
    template <class T>
    ModalAnswers& expect(std::function<int(T&)> answer) {
        answers_.push_back([answer](QDialog& dialog) {
            T* typed = qobject_cast<T*>(&dialog);
            if (!typed) {
                ADD_FAILURE() << "expected " << T::staticMetaObject.className() << ", got "
                              << dialog.metaObject()->className();
                return 0;
            }
            return answer(*typed);
        });
        return *this;
    }
    template <class T>
    ModalAnswers& expect(int result) {
        return expect<T>([result](T&) { return result; });
    }
    int shown() const { return shown_; }

private:
    std::deque<Answer> answers_;
    int shown_ = 0;
};

}  // namespace mindloomtest
