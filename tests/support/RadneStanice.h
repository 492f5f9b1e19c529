// Workstations at once: children of this test executable that open one database and work on
// it together. The parent starts them, lets them go at the same moment once every one is
// ready, and waits for them; a child is one test that skips unless its variable is set.
#pragma once
#include <gtest/gtest.h>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace zorel::test::RadneStanice {

// What a child gets: the database and its own index among the children.
struct Zadatak {
    QString konString;
    int deo = 0;
    QString dodatak;  // what the parent adds for every child
};

// In a child: its task from the variable, or nothing when it runs as no child.
std::optional<Zadatak> zadatak(const char* promenljiva);

// In a child: cnBaza on the parent's database (its schema as it is), firm 1 and user 1; says
// it is ready and returns when the parent says to go.
void otvoriIPocekaj(const Zadatak& z);

// In the parent: `broj` children running the test `test` at once, each told the database and
// its index through `promenljiva`; success when every one ran its test and passed. Only a child
// that hangs is bounded by a deadline.
testing::AssertionResult pokreni(int broj, const char* test, const char* promenljiva,
                                 const QString& konString, const QString& dodatak = {});

// In the parent: a round of 2 and then one of 4 children of `test`, each round adding
// `poKrugu` documents shared among its children (the child's addition is its share); after
// each round `upit` (COUNT(*), then for each numbered column COUNT(DISTINCT), MIN, MAX of its
// number) must read every document so far with its own number, 1 to their count, in each.
void KrugoviBezPonavljanja(const QSqlDatabase& db, const char* test, const char* promenljiva,
                           const QString& konString, int poKrugu, const QString& upit);

}  // namespace zorel::test::RadneStanice
