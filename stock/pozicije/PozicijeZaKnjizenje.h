// The posting reads of a document's articles in one location, made at once: while an object
// lives, clsSLG's postings and reversals of those articles there take the article, the
// location's flags and the position from it instead of one read per line, and every position
// clsSLG writes or removes meanwhile is kept current in it. Meant for a document's run of line
// postings, in which nothing but clsSLG writes those positions. On PostgreSQL, inside a
// transaction, the positions it read (and those it reserved an id for) are written together,
// in one statement before the connection runs its next one.
#pragma once
#include "data/RecordSet.h"

#include <QHash>
#include <QList>
#include <QString>

#include <vector>

namespace zorel {

class clsSLG;

class PozicijeZaKnjizenje {
  public:
    // Reads on cnBaza what s_Stv_Lag_Za_Knjizenje gives for each article of the document's
    // lines: `tabela` and `kljuc` name the lines' table and its header key, fixed in code
    // ("Si_Rac", "Zir_Id"), `id` the header. A database failure or an unknown name raises.
    PozicijeZaKnjizenje(int zlgId, const QString& tabela, const QString& kljuc, int id);
    // The same for the articles of lines kept in memory.
    PozicijeZaKnjizenje(int zlgId, const QList<int>& robe);
    ~PozicijeZaKnjizenje();
    PozicijeZaKnjizenje(const PozicijeZaKnjizenje&) = delete;
    PozicijeZaKnjizenje& operator=(const PozicijeZaKnjizenje&) = delete;

    // For clsSLG: the read standing on the article's row in the location, nullptr when none
    // holds it; broj: how many positions the article has there. The read moves to another row
    // at the next call: take what is needed before.
    static const RecordSet* red(int zlgId, int robId, int* broj = nullptr);
    // For clsSLG: the read standing on the position's row when it is its article's first one,
    // else nullptr.
    static const RecordSet* redPozicije(int slgId, int& zlgId, int& robId);
    // For clsSLG: the position was written with slg's totals (dodat: added as the article's
    // first position in the location, with the planning quantities 0 and an empty label).
    static void upisano(const clsSLG& slg, int slgId, int zlgId, bool dodat);
    // For clsSLG: the position changed otherwise or is gone; its article is read again.
    static void zaboravi(int slgId);
    // For clsSLG: the id reserved for the article's new position in the location, taken (0
    // when none was).
    static int uzmiRezervisan(int zlgId, int robId);
    // For clsSLG: whether a living read holds the position.
    static bool drzi(int slgId);

  private:
    void ucitaj(RecordSet rs);
    void upisi(const clsSLG& slg, int slgId, int zlgId, bool dodat);
    const RecordSet* na(int robId);

    int zlgId_;
    RecordSet skup_;                // the read, every row of it
    QHash<int, int> poRobi_;        // Rob_Id -> its first row in the read (a bookmark)
    QHash<int, int> poPoziciji_;    // Slg_Id -> Rob_Id
    QHash<int, int> brojPozicija_;  // Rob_Id -> positions in the location
    std::vector<int> upisane_;      // the places of the columns a write sets
    QHash<int, int> rezervisani_;   // Rob_Id -> the id its new position takes
    PozicijeZaKnjizenje* prethodne_;
};

}  // namespace zorel
