// The filter, find and sort language of RecordSet, parsed once into a predicate on the row
// values. Internal to RecordSet.
#pragma once
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <vector>

namespace zorel::detail {

// A field name to its index; -1 when the set has no such field.
using NadjiPolje = std::function<int(const QString&)>;

// The ADO errors: a filter, sort, criterion or bookmark it cannot use; a missing field.
[[noreturn]] void losArgumentRs();
[[noreturn]] void nemaPoljaRs();

struct SortKljuc {
    int polje;
    bool opadajuce;
};
// "Col DESC, [Col 2] ASC, Col3"; an empty text gives no keys. Greska when malformed.
std::vector<SortKljuc> parsirajSort(const QString& tekst, const NadjiPolje& nadji);

// Stable sort of row indices by the keys: Null first, then numbers and dates (one scale: a
// date is its day number), then texts without letter case.
void sortiraj(std::vector<int>& redovi, const std::vector<QVector<QVariant>>& podaci,
              const std::vector<SortKljuc>& kljucevi);

class RsFilter {
  public:
    // Greska when the text is malformed or names a missing field. `jeLogicko` tells the truth
    // fields (held as -1 / 0): compared with a number they are true for any number but 0.
    static RsFilter parsiraj(const QString& tekst, const NadjiPolje& nadji,
                             const std::function<bool(int)>& jeLogicko = {});

    bool prolazi(const QVector<QVariant>& red) const;
    // A single comparison, as Find takes.
    bool jednoPoredjenje() const;

    enum class Op {
        Jednako,
        Razlicito,
        Manje,
        Vece,
        ManjeJednako,
        VeceJednako,
        Like,
        JeNull,
        NijeNull
    };
    enum class Vrsta { Null, Broj, Tekst, Datum };

    struct Vrednost {
        Vrsta vrsta = Vrsta::Null;
        double broj = 0;
        QString tekst;   // a text literal, or a number as written
        QVariant datum;  // QDateTime: a date literal, or a text literal that reads as a date
        // LIKE: the pattern cut at its wildcards; one part means no wildcard.
        QStringList delovi;
    };

    struct Cvor {
        enum class Tip { I, Ili, Poredjenje } tip = Tip::Poredjenje;
        // I, Ili: the operands of a whole chain ("a OR b OR c" is one node), so that the depth
        // of evaluation is that of the parentheses, however long a chain is.
        std::vector<int> clanovi;
        int polje = -1;        // Poredjenje
        bool logicko = false;  // the field holds a truth value
        Op op = Op::Jednako;
        Vrednost vrednost;
    };

  private:
    bool prolazi(int cvor, const QVector<QVariant>& red) const;
    std::vector<Cvor> cvorovi_;
    int koren_ = -1;
    friend class FilterParser;
};

}  // namespace zorel::detail
