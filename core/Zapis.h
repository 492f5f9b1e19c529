// Zapis: the column table of an entity's record. One row per field names the procedure
// parameter, the table column, how the procedure stores it, the text width and the member of the
// record struct; the procedures, the data layer (parameters, rows read back) and the card
// (ui/forma/PoveziKontrole.h) all work from that one table. Headless and in core, so that the
// records core keeps itself use it too.
#pragma once
#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <span>
#include <unordered_map>
#include <variant>
#include <vector>

namespace zorel::zapis {

// How a procedure stores the value: texts, ids and dates through pNull (empty and 0 are Null),
// truth values as -1/0, numbers as they are (Null as 0). A document's procedures (core/Dokument.h)
// store an empty text as its field's Prazan says.
enum class Vrsta { Tekst, Id, Logicki, Datum, Broj };

constexpr bool jeTekst(Vrsta v) { return v == Vrsta::Tekst; }

template <class Z>
using Clan = std::variant<QString Z::*, int Z::*, bool Z::*, double Z::*, QDateTime Z::*>;

template <class Z>
struct Kolona {
    using Zapis = Z;
    const char* parametar;  // without the '@'
    const char* kolona;
    Vrsta vrsta;
    int sirina;  // texts: the parameter's width
    Clan<Z> clan;
};

// Parameters of texts: as they are, or cut to the parameter's width.
using parametri::Secenje;

// The functions below take the rows of any column table whose rows carry these members
// (Kolona, or a richer row such as a document's field).
template <class K>
using ZapisOd = typename K::Zapis;

template <class K>
const K* nadji(std::span<const K> kolone, QLatin1String kolona) {
    for (const K& k : kolone)
        if (kolona.compare(QLatin1String(k.kolona), Qt::CaseInsensitive) == 0) return &k;
    return nullptr;
}

// A row without a member (a column only shown) has none: Invalid.
template <class Z, class K>
QVariant vrednost(const Z& z, const K& k) {
    return std::visit([&](auto clan) { return clan ? QVariant::fromValue(z.*clan) : QVariant(); },
                      k.clan);
}

// A value read from a row or a control into the member; Null gives the member's empty value,
// for an id whose row says what Null reads as (nulaId), that.
template <class Z, class K>
void postavi(Z& z, const K& k, const QVariant& v) {
    using namespace modStandardneFunkcije;
    std::visit(
        [&](auto clan) {
            using T = std::remove_cvref_t<decltype(z.*clan)>;
            if (!clan) return;
            if constexpr (std::is_same_v<T, QString>)
                z.*clan = DajTekstPolja(v);
            else if constexpr (std::is_same_v<T, int>) {
                if constexpr (requires { k.nulaId; })
                    if (v.isNull()) {
                        z.*clan = k.nulaId;
                        return;
                    }
                z.*clan = int(DajBrojPolja(v));
            } else if constexpr (std::is_same_v<T, bool>)
                z.*clan = DajLogickoPolja(v);
            else if constexpr (std::is_same_v<T, double>)
                z.*clan = DajBrojPolja(v);
            else
                z.*clan = DajDatumPolja(v);
        },
        k.clan);
}

// The places of a column table's columns in rs's fields (-1 for none), kept per table and
// looked up again only when a set with other fields comes.
template <class K>
const std::vector<int>& mestaKolona(const RecordSet& rs, std::span<const K> kolone) {
    struct Mesta {
        std::vector<const char*> kolone;  // the table's names, as a check of the key
        MestaPolja mesta;
    };
    thread_local std::unordered_map<const void*, Mesta> kes;
    auto it = kes.find(kolone.data());
    const auto iste = [&](const Mesta& m) {
        if (m.kolone.size() != kolone.size()) return false;
        for (size_t i = 0; i < kolone.size(); ++i)
            if (m.kolone[i] != kolone[i].kolona) return false;
        return true;
    };
    if (it == kes.end() || !iste(it->second)) {
        std::vector<const char*> k;
        std::vector<QString> imena;
        for (const auto& x : kolone) {
            k.push_back(x.kolona);
            imena.push_back(QLatin1String(x.kolona));
        }
        it = kes.insert_or_assign(kolone.data(), Mesta{std::move(k), MestaPolja(std::move(imena))})
                 .first;
    }
    return it->second.mesta.u(rs);
}

// The record's fields from the current row; a column the row lacks leaves its member as it is.
template <class K>
void uZapis(ZapisOd<K>& z, const RecordSet& rs, std::span<const K> kolone) {
    const std::vector<int>& m = mestaKolona(rs, kolone);
    for (size_t i = 0; i < kolone.size(); ++i)
        if (m[i] >= 0) postavi(z, kolone[i], rs.value(m[i]));
}

// The record of the current row; a column the row lacks leaves its member empty.
template <class K>
ZapisOd<K> izReda(const RecordSet& rs, std::span<const K> kolone) {
    ZapisOd<K> z;
    uZapis(z, rs, kolone);
    return z;
}

// The members of the columns the current row has, into a record kept otherwise as it is.
template <class K>
void uZapis(const RecordSet& rs, std::span<const K> kolone, ZapisOd<K>& z) {
    uZapis(z, rs, kolone);
}

// The parameter of one field, typed by its member; an invalid date passes as none.
template <class Z, class K>
Parametar parametar(const Z& z, const K& k, Secenje s) {
    const QString ime = QLatin1Char('@') + QLatin1String(k.parametar);
    return std::visit(
        [&](auto clan) {
            using T = std::remove_cvref_t<decltype(z.*clan)>;
            const T& v = z.*clan;
            if constexpr (std::is_same_v<T, QString>)
                return parametri::tekst(ime, k.sirina, v, AdoTip::adVarWChar, s);
            else if constexpr (std::is_same_v<T, int>)
                return parametri::ceo(ime, v);
            else if constexpr (std::is_same_v<T, bool>)
                return parametri::logicki(ime, v);
            else if constexpr (std::is_same_v<T, double>)
                return parametri::broj(ime, v);
            else
                return parametri::datum(ime, v);
        },
        k.clan);
}

// The parameters of every field, in the table's order.
template <class K>
ListaParametara parametri(const ZapisOd<K>& z, std::span<const K> kolone, Secenje s) {
    ListaParametara l;
    for (const K& k : kolone) l << parametar(z, k, s);
    return l;
}

}  // namespace zorel::zapis
