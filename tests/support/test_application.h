#pragma once
// One QApplication for a test program's widget tests: made by the first test
// that needs it, deleted when the program's tests are done.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>

namespace testapp {

class Environment : public ::testing::Environment {
  public:
    void TearDown() override {
        delete owned;
        owned = nullptr;
    }
    static inline QApplication* owned = nullptr;
};

inline ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new Environment);

/// Makes the application object unless one exists already.
inline void ensure() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "tulvenes_test";
    static char* argv[] = {name, nullptr};
    Environment::owned = new QApplication(argc, argv);
}

}  // namespace testapp
