// The guard of the program tests: a form shown modally while a write transaction of cnBaza is
// open fails the running test with the form's name (on SQLite the user would choose with the
// whole database locked). As a test environment it watches a whole test program; the forms on
// `izuzeci` are let through, each with the reason why it may wait inside a write.
#pragma once
#include <gtest/gtest.h>
#include <QString>
#include <map>

namespace zorel::test {

class ModalUTransakciji : public ::testing::Environment {
  public:
    explicit ModalUTransakciji(std::map<QString, QString> izuzeci = {});
    void SetUp() override;
    void TearDown() override;

    // The check itself, for the guard's own test: whether `forma` may be shown now (a failure
    // is added when not).
    bool proveri(const QString& forma) const;

  private:
    std::map<QString, QString> izuzeci_;
};

}  // namespace zorel::test
