/*
 * Turns the yearly records of income recipients into certificate print rows held in memory. The
 * two yearly parts are indexed by JMBG, the recipients are sorted by name, and each one with
 * positive taxable income in either part becomes one row. Cells are appended by position, so the
 * order in which a row is filled must match the column order that NoviRsPotvrda defines. The
 * cursors of the record sets passed in are moved along the way, and the part III group amounts are
 * read once and kept for the later recipients.
 */
#include "payroll/stampa/PotvrdaPPP.h"

#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "data/srpski/Poredak.h"
#include "ui/report/OkvirStampe.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace zorel::ppp {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using okvirStampe::UYu;

constexpr const char* kSufiksRadi = "_Radi";
constexpr const char* kSufiksUkupno = "_Ukupno";

// The zero defaults matter: a lookup of a person missing from a group's hash yields this default,
// which prints as zeros and adds nothing to the totals.
struct Iznosi {
    double prihod = 0, porez = 0, doprinos = 0;
};

double brojPotvrde(const RecordSet& rs, const char* polje) {
    return DajBrojPolja(rs.value(QLatin1String(polje)));
}

// The group's amounts of the current row: contributions the three together.
Iznosi iznosiPotvrde(const RecordSet& rs) {
    return {brojPotvrde(rs, "Oporezivi_Prihod"), brojPotvrde(rs, "Porez"),
            brojPotvrde(rs, "Doprinos_PIO") + brojPotvrde(rs, "Doprinos_Zdravstvo") +
                brojPotvrde(rs, "Doprinos_Nezaposleni")};
}

// The first row of each JMBG.
QHash<QString, int> poJmbg(RecordSet& rs) {
    QHash<QString, int> m;
    // A set that is not open gives an empty index, so nobody is found in that part.
    if (!rs.IsOpen()) return m;
    m.reserve(int(rs.RecordCount()));
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const QString jmbg = rs.value(s("Fl_JMBG")).toString();
        // Later rows of the same JMBG are ignored; the bookmark lets the row be made current again
        // without a search.
        if (!m.contains(jmbg)) m.insert(jmbg, rs.bookmark());
    }
    return m;
}

// Moves the cursor of rs to the person's row when there is one; a person missing from the index
// counts as not positive.
bool pozitivan(RecordSet& rs, const QHash<QString, int>& m, const QString& jmbg) {
    const auto it = m.constFind(jmbg);
    if (it == m.cend()) return false;
    rs.setBookmark(it.value());
    return brojPotvrde(rs, "Oporezivi_Prihod") > 0;
}

}  // namespace

RecordSet NoviRsPotvrda() {
    QVector<PoljeDefinicija> p{
        {s("PIB"), AdoTip::adVarWChar, 20},        {s("Firma"), AdoTip::adVarWChar, 100},
        {s("Sediste"), AdoTip::adVarWChar, 100},   {s("Fl_Naziv"), AdoTip::adVarWChar, 100},
        {s("Fl_Adresa"), AdoTip::adVarWChar, 100}, {s("JMBG"), AdoTip::adVarWChar, 13}};
    // Each suffix adds four columns, for example Porez_Radi, in the order in which `dodaj` in
    // NapraviPotvrde writes its four cells.
    const auto grupa = [&p](const char* sufiks) {
        for (const char* iznos : {"Oporezivi_Prihod", "Porez", "Doprinos", "Osnovica"})
            p.push_back({s(iznos) + s(sufiks), AdoTip::adDouble, 8});
    };
    grupa(kSufiksRadi);
    for (const GrupaPotvrde& g : kGrupePotvrde) grupa(g.sufiks);
    grupa(kSufiksUkupno);
    // Last of 39 columns: 6 texts, 8 suffixes of 4 amounts, and this one without a suffix.
    p.push_back({s("Osnovica"), AdoTip::adDouble, 8});
    return RecordSet::napravi(p);
}

RecordSet NapraviPotvrde(const IsplatilacPotvrde& isplatilac, RecordSet& primaoci, RecordSet& deo2,
                         RecordSet& deo3, bool cirilica,
                         const std::function<RecordSet(int opj, int grupa)>& grupa) {
    RecordSet rs = NoviRsPotvrda();
    const auto pismo = [cirilica](const QString& yu) {
        return cirilica ? modFont::LatinicaUCirilicuUnicode(yu) : yu;
    };
    const QHash<QString, int> uDelu2 = poJmbg(deo2), uDelu3 = poJmbg(deo3);
    // Every person's amounts of each part III group, read when the first recipient needs them.
    std::optional<std::array<QHash<int, Iznosi>, std::size(kGrupePotvrde)>> grupe;

    struct Primalac {
        int red;
        QString prezime, ime;
    };
    // Bookmark and names are read once, so that sorting compares plain strings and does not move
    // the cursor of the recipients.
    std::vector<Primalac> redom;
    if (primaoci.IsOpen()) {
        redom.reserve(size_t(primaoci.RecordCount()));
        for (primaoci.MoveFirst(); !primaoci.Eof(); primaoci.MoveNext())
            redom.push_back({primaoci.bookmark(), primaoci.value(s("FL_PREZIME")).toString(),
                             primaoci.value(s("FL_IME")).toString()});
    }
    // A stable sort keeps recipients with equal surname and first name in the order of the source
    // set.
    std::stable_sort(redom.begin(), redom.end(), [](const Primalac& a, const Primalac& b) {
        if (const int c = Srpski::poredi(a.prezime, b.prezime)) return c < 0;
        return Srpski::poredi(a.ime, b.ime) < 0;
    });

    for (const Primalac& p : redom) {
        // The sorted order differs from that of the set, so the recipient's row is made current
        // before its other fields are read.
        primaoci.setBookmark(p.red);
        const QString jmbg = primaoci.value(s("Fl_JMBG")).toString();
        const bool ima2 = uDelu2.contains(jmbg), ima3 = uDelu3.contains(jmbg);
        // One positive part is enough, and the amounts of the other part are then printed too,
        // whatever their sign.
        if (!pozitivan(deo2, uDelu2, jmbg) && !pozitivan(deo3, uDelu3, jmbg)) continue;
        QVector<QVariant> red;
        red.reserve(rs.FieldCount());
        red << isplatilac.pib << pismo(isplatilac.naziv) << pismo(isplatilac.sediste)
            << pismo(UYu(p.prezime + u' ' + p.ime))
            << pismo(UYu(primaoci.value(s("Fl_Adresa")).toString() + s(", ") +
                         primaoci.value(s("MES_NAZIV")).toString()))
            << jmbg;
        Iznosi ukupno;
        // Appends four cells. Without amounts they stay empty but are still added, or every later
        // column would shift. With income 1000, tax 100 and contributions 200 the fourth cell is
        // 700, and the first three also go into the totals.
        const auto dodaj = [&](const std::optional<Iznosi>& g) {
            if (!g) {
                red << QVariant() << QVariant() << QVariant() << QVariant();
                return;
            }
            red << g->prihod << g->porez << g->doprinos << g->prihod - g->porez - g->doprinos;
            ukupno.prihod += g->prihod;
            ukupno.porez += g->porez;
            ukupno.doprinos += g->doprinos;
        };
        std::optional<Iznosi> radi;
        if (ima2) {
            // The check above may have skipped this part or left the cursor elsewhere, so the row
            // is looked up again.
            deo2.setBookmark(uDelu2.value(jmbg));
            radi = iznosiPotvrde(deo2);
        }
        dodaj(radi);
        if (ima3 && !grupe) {
            // Filled before the reading starts, which marks the groups as loaded, so a group that
            // gives no open set is not asked for again.
            grupe.emplace();
            for (size_t i = 0; i < std::size(kGrupePotvrde); ++i) {
                RecordSet g = grupa(kGrupePotvrde[i].opj, kGrupePotvrde[i].grupa);
                if (!g.IsOpen()) continue;
                // A repeated Fl_Id replaces the earlier one here, unlike the JMBG index, which
                // keeps the first row.
                for (g.MoveFirst(); !g.Eof(); g.MoveNext())
                    (*grupe)[i].insert(int(brojPotvrde(g, "Fl_Id")), iznosiPotvrde(g));
            }
        }
        // The groups are keyed by Fl_Id, while parts II and III are matched by JMBG.
        const int flId = int(DajBrojPolja(primaoci.value(s("Fl_Id"))));
        // With a part III row, a group without this person prints zeros; without such a row, all
        // the group cells stay empty.
        for (size_t i = 0; i < std::size(kGrupePotvrde); ++i)
            dodaj(ima3 ? std::optional<Iznosi>((*grupe)[i].value(flId)) : std::nullopt);
        red << ukupno.prihod << ukupno.porez << ukupno.doprinos
            << ukupno.prihod - ukupno.porez - ukupno.doprinos;
        // Taken from the recipient's row, not computed from the totals.
        red << DajBrojPolja(primaoci.value(s("Osnovica")));
        rs.dodajRed(std::move(red));
    }
    rs.zavrsiUcitavanje();
    return rs;
}

}  // namespace zorel::ppp
