// clsPLKartica: a partner's card lines read from the card views (IzvoriPlKartice.h), the dinar
// card with its carried-forward row and the foreign-currency card with one opening row per
// currency. Every value is bound; the view comes from the fixed list of the card kinds.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace zorel {

// The limit to one status of outgoing invoices (Zi_Rac.Sr_Id, none counting as 0): the
// invoices of that status and the statement, cash and letter lines linked to them ("d"), or
// the lines not of it ("n"); lines of other kinds pass either way.
struct UslovKartice {
    std::optional<int> status;
    bool istiStatus = true;
};

class clsPLKartica {
  public:
    using Uslov = UslovKartice;

    clsPLKartica();
    clsPLKartica(const clsPLKartica&) = delete;
    clsPLKartica& operator=(const clsPLKartica&) = delete;

    RecordSet rsLista;  // the last list read; cleared by a failed read

    // The view suffix of a card kind ("kupci", "dobavljaci", "zbirno"; any other: none).
    static QString SufiksDinarske(const QString& vrsta, bool predracuni);
    static QString SufiksDevizne(const QString& vrsta);

    // The dinar card of the legal person (plId > 0) or the natural person. A valid period start
    // adds the "DONOS" row of everything before it, debit and credit apart (empty sums when
    // there is nothing); an invalid date is an open end. bezPartnera: without the Kom_Id and
    // partner columns.
    void NapuniListu(int plId, int flId, const QString& vrsta, const QDateTime& od,
                     const QDateTime& doDana, bool predracuni, const Uslov& uslov = {},
                     bool bezPartnera = false);
    // The foreign-currency card; godina 0: every year, else the year's lines after one "PS" row
    // a currency netting the earlier years (both columns empty when they balance).
    void NapuniDeviznuListu(int plId, int flId, const QString& vrsta, int godina);
};

}  // namespace zorel
