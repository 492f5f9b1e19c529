/*
 * Builds the SQL that brings the documents behind payment links into a list, and turns a row of
 * such a list into a short closing text. Both halves run over the one table of kinds in vrste:
 * spojevi names its columns by a kind's alias, and tekst looks the ordinals up by the same alias.
 * A kind that cannot be joined still gets its columns, as NULL, so the shape of the list does not
 * depend on which modules are present.
 */
#include "finance/uplate/Zatvaranje.h"

#include "data/Sql.h"
#include "data/Tekst.h"
#include "masterdata/placanja/CiljeviUplata.h"
#include "ui/forma/modRs.h"

namespace zorel::Zatvaranje {
namespace {

// The target, when registered and its table is in the database.
const CiljeviUplata::Cilj* dostupanUplateZatvaranje(const QSqlDatabase& db, const QString& oznaka) {
    const CiljeviUplata::Cilj* c = CiljeviUplata::cilj(oznaka);
    if (!c || Sql::kolone(db, c->tabela).isEmpty()) return nullptr;
    return c;
}

}  // namespace

// The order is part of the result, since in tekst a later kind overrides an earlier one. Zim and
// Zima share a target but not a path: the first is joined from the link, the second from the
// instalment, and separate aliases let both stand in one query.
const std::vector<Vrsta>& vrste() {
    static const std::vector<Vrsta> v{
        {s("Zupr"), s("Zupr"), false, s("UP-"), {}},
        {s("Zur"), s("Zur"), false, s("UR-"), {}},
        {s("Zir"), s("Zir"), false, s("IR-"), {}},
        {s("Pis"), s("Pis"), false, s("PIS-"), {}},
        {s("Zipr"), s("Zipr"), false, s("IP-"), {}},
        {s("Paz"), s("Paz"), false, s("PAZ-"), {}},
        {s("Zua"), s("Zua"), false, s("AUR-"), {}},
        {s("Zia"), s("Zia"), false, s("AIR-"), {}},
        {s("Zim"), s("Zim"), false, s("MLP-"), {}},
        {s("Zipor"), s("Zipor"), true, s("POR-"), {}},
        {s("Zklj"), s("Zklj"), true, s("ZAKLJ-"), {}},
        {s("Zima"), s("Zim"), true, s("MLP-"), s("-rata")},
        {s("Kre"), s("Kre"), false, s("KRE-"), {}},
        {s("Rata"), s("Rata"), false, s("RATA-"), {}},
        {s("Zok"), s("Zok"), false, s("KAM-"), {}},
        {s("Zatv"), s("Zatv"), false, s("PZR-"), {}},
    };
    return v;
}

QStringList sveVrste() {
    QStringList l;
    for (const Vrsta& v : vrste()) l << v.alias;
    return l;
}

Spojevi spojevi(const QSqlDatabase& db, const QStringList& aliasi, int kolone,
                const QString& agregat) {
    Spojevi r;
    const auto kolona = [&](const QString& izraz, const QString& ime) {
        // A missing column stays a bare NULL even when an aggregate is asked for: with "MIN" a
        // present one becomes MIN(d_Zir.x) AS Zir_Red_Br, a missing one NULL AS Zir_Red_Br.
        const QString x =
            agregat.isEmpty() || izraz == s("NULL") ? izraz : agregat + s("(") + izraz + s(")");
        r.kolone += s(", ") + x + s(" AS ") + ime;
    };
    const CiljeviUplata::Cilj* rata = dostupanUplateZatvaranje(db, s("Rata"));
    bool rataSpojena = false;
    // Several kinds may need the instalment, yet its table may be joined only once under the alias
    // d_Rata_; the flag sees to that.
    const auto spojiRatu = [&] {
        if (rataSpojena || !rata) return;
        rataSpojena = true;
        r.spojevi += s(" LEFT JOIN ") + rata->tabela + s(" d_Rata_ ON d_Rata_.") + rata->kljuc +
                     s(" = u.") + rata->kljuc;
    };
    for (const Vrsta& v : vrste()) {
        if (!aliasi.contains(v.alias)) continue;
        const CiljeviUplata::Cilj* c = dostupanUplateZatvaranje(db, v.cilj);
        // An instalment's owner needs the instalment, and its column there.
        if (c && v.prekoRate &&
            (!rata || !Sql::kolone(db, rata->tabela).contains(c->kljuc, Qt::CaseInsensitive)))
            c = nullptr;
        const QString a = s("d_") + v.alias;
        if (c) {
            if (v.prekoRate) {
                // The instalment's join has to stand first, because the ON clause of its owner
                // refers to d_Rata_.
                spojiRatu();
                r.spojevi += s(" LEFT JOIN ") + c->tabela + s(" ") + a + s(" ON ") + a + s(".") +
                             c->kljuc + s(" = d_Rata_.") + c->kljuc;
            } else if (v.alias == s("Rata")) {
                spojiRatu();
            } else {
                r.spojevi += s(" LEFT JOIN ") + c->tabela + s(" ") + a + s(" ON ") + a + s(".") +
                             c->kljuc + s(" = u.") + c->kljuc;
            }
        }
        const QString izvor = v.alias == s("Rata") ? s("d_Rata_") : a;
        const auto polje = [&](const QString& ime) {
            // Gives NULL both for a kind without a usable target and for a target that does not
            // name this column.
            return c && !ime.isEmpty() ? izvor + s(".") + ime : s("NULL");
        };
        kolona(polje(c ? c->redniBroj : QString()), v.alias + s("_Red_Br"));
        // The flags combine as bits: Datum | Kurs is 6, which adds the date and the rate and
        // leaves out the document number. The ordinal is always selected, as tekst depends on it.
        if (kolone & Datum) kolona(polje(c ? c->datum : QString()), v.alias + s("_Datum"));
        if (kolone & Kurs) kolona(polje(c ? c->kurs : QString()), v.alias + s("_Kurs"));
        if (kolone & BrDok) kolona(polje(c ? c->brDok : QString()), v.alias + s("_Br_Dok"));
    }
    return r;
}

QString tekst(const RecordSet& rs, int brojUplata, double suma, const QString& prethodni,
              const QStringList& aliasi) {
    if (brojUplata > 1) return modRs::Formatiraj(suma, s("##,##0.00"));
    if (brojUplata < 1) return QString();
    QString t = prethodni;
    for (const Vrsta& v : vrste()) {
        if (!aliasi.contains(v.alias)) continue;
        const int i = rs.indeksPolja(v.alias + s("_Red_Br"));
        // A list built for fewer kinds lacks some columns; those kinds are passed over.
        if (i < 0) continue;
        const QVariant rb = rs.value(i);
        if (rb.isNull()) continue;
        // No early exit, so the last kind found wins: Zima 7 alone gives "MLP-7-rata", but with
        // Rata 3 in the same row the text ends as "RATA-3".
        t = v.prefiks + QString::number(qRound64(rb.toDouble())) + v.sufiks;
    }
    return t;
}

}  // namespace zorel::Zatvaranje
