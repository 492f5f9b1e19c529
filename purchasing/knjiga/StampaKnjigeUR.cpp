/*
 * Turns the displayed list of incoming invoices into record sets for three printed layouts and
 * builds their header texts. Two of the layouts are field-by-field copies, while ZaKPR computes
 * its amount columns for each invoice from the list row and that invoice's cost rows. The cost
 * rows come from TroskoviZaKPR, which calls the procedure registered by registrujTroskoveZaKPR at
 * the end, so registration must happen before the first read. ZaKPR takes the finished map as an
 * argument and runs no query itself. Columns start as Null and are written only if a rule touched
 * them, so the order of dodaj and postavi calls matters.
 */
#include "purchasing/knjiga/StampaKnjigeUR.h"

#include "core/Parametri.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Zaokruzi.h"
#include "purchasing/knjiga/rptKPR_Likvi.h"
#include "purchasing/knjiga/rptKnjigaUR.h"
#include "sales/pisma/rptKPR.h"

#include <QLocale>
#include <QRegularExpression>
#include <array>
#include <cmath>
#include <exception>
#include <optional>

namespace zorel::knjigaUlaznih {
namespace {

using namespace modStandardneFunkcije;

// Amounts are doubles, so zero means less than half a unit of the fourth decimal: 0.00004 counts
// as zero, 0.0001 does not. The 5 percent test likewise accepts 4.996 but not 5.01.
bool nulaKPR(double x) { return std::fabs(x) < 0.00005; }
bool petKPR(double stopa) { return std::fabs(stopa - 5) < 0.005; }

// The rate a rate text starts with ("20", "20,10", "7.5"); 0 for "-" or none.
double stopaIzTekstaKPR(const QString& t) {
    // Only a point continues the number, so "20,10" stops at the comma and gives 20. The C locale
    // keeps the reading of "7.5" independent of the user's settings.
    static const QRegularExpression broj(QStringLiteral("^\\s*(\\d+(?:\\.\\d+)?)"));
    const QRegularExpressionMatch m = broj.match(t);
    return m.hasMatch() ? QLocale::c().toDouble(m.captured(1)) : 0;
}

// The amount columns P8 ... P18 and P11a of one row; an untouched column stays Null.
struct KoloneKPR {
    // The order must match rptKPR::kIznosi, because ZaKPR uses one index for both; P11a therefore
    // sits between P11 and P12. Broj is the count and must stay last.
    enum Kolona { P8, P9, P10, P11, P11a, P12, P13, P14, P15, P16, P17, P18, Broj };
    std::array<std::optional<double>, Broj> p;
    // Adding 0 to an untouched column turns it from Null into 0, so callers test a row before
    // adding when the column should stay Null.
    void dodaj(Kolona k, double x) { p[k] = p[k].value_or(0) + x; }
    // Replaces whatever was gathered before, unlike dodaj.
    void postavi(Kolona k, double x) { p[k] = x; }
};

// The list's row as the statutory book reads it.
struct RacunKPR {
    double vrednost = 0, porez = 0, avans = 0, stopa = 0, inoOsnovica = 0;
    QString porStopa, odbija;
    bool pdv = false, inostrani = false, saTroskovima = false;
};

// P11a and, in the same pass, the base of the import VAT of a domestic invoice's cost rows.
void domaciTroskoviKPR(KoloneKPR& k, const RacunKPR& r, double f,
                       const std::vector<TrosakKPR>& tr) {
    // The marks "*" and "x" both open P11a; with another mark the loop below can still fill P15.
    const bool osnovica = r.odbija == QLatin1String("*") || r.odbija == QLatin1String("x");
    for (const TrosakKPR& c : tr) {
        // Rows without VAT and rows tied to a foreign invoice give nothing to either column.
        if (nulaKPR(c.porez) || c.zurIdIno != 0) continue;
        // The base is worked back from the tax: VAT of 20 at rate 20 gives 100, and with a share f
        // of 0.5 P15 receives 50.
        if (c.inoPorez) {
            // A row without a rate has no base to give.
            if (c.stopa > 0) k.dodaj(KoloneKPR::P15, f * c.porez * 100 / c.stopa);
        } else if (osnovica && (c.trId > 0 || c.odbija) && !petKPR(c.stopa)) {
            // Takes the row's net amount without the share f. Rows at 5 percent are left out here
            // because troskoviKPR puts them in P17 and P18.
            k.dodaj(KoloneKPR::P11a, c.iznos - c.porez);
        }
    }
}

// The columns from the cost rows of an invoice that has them.
void troskoviKPR(KoloneKPR& k, const RacunKPR& r, double f, bool inostrani,
                 const std::vector<TrosakKPR>& tr) {
    using K = KoloneKPR;
    // Fills P11a and P15 for domestic invoices only; for a foreign one ZaKPR sets both columns
    // itself.
    if (!r.inostrani) domaciTroskoviKPR(k, r, f, tr);
    // The tests are not exclusive: one deductible row with VAT adds to both P12 and P13, the total
    // and its deductible part.
    for (const TrosakKPR& c : tr) {
        const bool bezPoreza = nulaKPR(c.porez);
        if (bezPoreza && !r.inostrani && r.pdv) k.dodaj(K::P9, f * c.iznos);
        if (bezPoreza && r.inostrani) k.dodaj(K::P11, f * c.iznos);
        // A row of 105 with VAT 5 at rate 5 and f = 1 gives P17 100 and P18 5. The continue keeps
        // it out of P12 to P14, where its VAT would be counted a second time.
        if (petKPR(c.stopa)) {
            k.dodaj(K::P17, f * c.iznos - f * c.porez);
            k.dodaj(K::P18, f * c.porez);
            continue;
        }
        if (!bezPoreza && !c.inoPorez) k.dodaj(K::P12, f * c.porez);
        // Goods rows count as deductible even though they have no cost type to say so. A row
        // without VAT still passes this test and makes P13 a 0 instead of Null.
        if (!c.inoPorez && (c.robni || c.odbija)) k.dodaj(K::P13, f * c.porez);
        // The VAT of a non-deductible cost type. If the row is tied to a foreign invoice, it
        // counts only in the foreign series.
        if (!c.robni && !c.odbija && (c.zurIdIno == 0 || inostrani)) k.dodaj(K::P14, f * c.porez);
    }
}

// The columns of an invoice without cost rows.
void bezTroskovaKPR(KoloneKPR& k, const RacunKPR& r, double f) {
    using K = KoloneKPR;
    // The whole invoice acts as a single row here, so values are set rather than added. Example:
    // value 120, VAT 20, rate "20", mark "*", domestic, f = 0.5 gives P11a 100, P12 10, P13 10 and
    // P14 0.
    const bool pet = petKPR(r.stopa);
    if (!r.inostrani && r.pdv && nulaKPR(r.porez)) k.postavi(K::P9, f * r.vrednost);
    if (r.inostrani && nulaKPR(r.porez)) k.postavi(K::P11, f * r.vrednost);
    // With the rate text "-" and a VAT amount present, P11a stays Null. Foreign invoices skip this
    // block, so the P11a that ZaKPR set earlier survives.
    if (!r.inostrani && (r.odbija == QLatin1String("*") || r.odbija == QLatin1String("x"))) {
        if (nulaKPR(r.porez))
            k.postavi(K::P11a, 0);
        else if (r.porStopa != QLatin1String("-") && !pet)
            k.postavi(K::P11a, r.vrednost - ZaokruziNaParno(r.porez, 4));
    }
    if (!pet) k.postavi(K::P12, f * r.porez);
    // The mark decides where the VAT goes: "*" to P13, "-" to P14, and "x" leaves 0 in both. At 5
    // percent the column chosen by the mark stays Null.
    if (r.odbija != QLatin1String("*"))
        k.postavi(K::P13, 0);
    else if (!pet)
        k.postavi(K::P13, f * r.porez);
    if (r.odbija != QLatin1String("-"))
        k.postavi(K::P14, 0);
    else if (!pet)
        k.postavi(K::P14, f * r.porez);
    if (pet && !r.inostrani) {
        k.postavi(K::P17, f * (r.vrednost - r.porez));
        k.postavi(K::P18, f * r.porez);
    }
}

// The customs base of a foreign invoice, else its value.
double inoOsnovicaKPR(const RacunKPR& r, double f, bool saUdelom) {
    // A customs base is always scaled by f; saUdelom changes only the fallback. Without a base,
    // value 120, VAT 20 and f = 0.5 give 50 with saUdelom and 120 without it.
    if (!nulaKPR(r.inoOsnovica)) return f * ZaokruziNaParno(r.inoOsnovica, 2);
    return saUdelom ? f * r.vrednost - f * r.porez : ZaokruziNaParno(r.vrednost, 5);
}

// The fields of one list row read by name once.
struct PoljaKPR {
    // Looks the names up once per list, so the row loop reads by position. A column the list lacks
    // keeps a negative index and reads as Null.
    explicit PoljaKPR(const RecordSet& l) {
        for (std::size_t i = 0; i < std::size(kImena); ++i) ind[i] = l.indeksPolja(s(kImena[i]));
    }
    // Each entry is the position of its name in kImena; insert or move entries in both places
    // together.
    enum {
        Id,
        RedBr,
        DatumKnj,
        BrDok,
        Datum,
        Naziv,
        Vrednost,
        Porez,
        Stopa,
        Pdv,
        Ino,
        Odbija,
        Troskova,
        Avans,
        InoOsnovica,
        RazlikaDev
    };
    static constexpr const char* kImena[] = {
        "Zur_ID",        "Zur_Red_Br",   "Zur_Datum_Knjizenja", "Zur_Br_Dok",
        "Zur_Datum",     "Pl_Naziv",     "Zur_Vrednost",        "Zur_Porez",
        "Por_Stopa",     "Zur_PDV",      "Inostrani",           "Tur_Odbija_PDV",
        "Broj_Troskova", "Iznos_Avansa", "Zur_Ino_Osnovica",    "Razlika_Dev"};
    std::array<int, std::size(kImena)> ind{};
    QVariant operator()(const RecordSet& l, int i) const {
        return ind[std::size_t(i)] < 0 ? QVariant() : l.value(ind[std::size_t(i)]);
    }
};

QString linijaDatumaUR(const QString& naslov, const QString& od, const QDateTime& dOd,
                       const QDateTime& dDo) {
    // Without bounds the title is dropped too, and spojiLinijeUR then leaves the line out. With
    // only an end date, " do: " follows the title directly.
    if (!dOd.isValid() && !dDo.isValid()) return {};
    QString t = naslov;
    if (dOd.isValid()) t += od + dOd.date().toString(s("dd.MM.yyyy")) + s("  ");
    if (dDo.isValid()) t += s(" do: ") + dDo.date().toString(s("dd.MM.yyyy"));
    return t;
}

QString spojiLinijeUR(const QStringList& linije) {
    QStringList l;
    for (const QString& x : linije)
        if (!x.isEmpty()) l << x;
    return l.join(u'\n');
}

}  // namespace

// The currency choice covers value, approved and paid together, so the rest is never a mix of two
// currencies.
RecordSet ZaLikvidaturu(const RecordSet& prikazani, bool inostrani) {
    RecordSet rs = rptKPR_Likvi::NoviSkup();
    const auto dev = [inostrani](const char* dom, const char* ino) {
        return s(inostrani ? ino : dom);
    };
    const QString vr = dev("Zur_Vrednost", "Zur_Vrednost_Dev");
    const QString od = dev("Odobreno", "Odobreno_Dev");
    const QString pl = dev("Zur_Placeno", "Zur_Placeno_Dev");
    // Walks a clone, since the shown list is const and moving through it changes the position.
    for (RecordSet l = prikazani.Clone(); !l.Eof(); l.MoveNext()) {
        const double v = DajBrojPolja(l.value(vr));
        const double o = DajBrojPolja(l.value(od));
        const double p = DajBrojPolja(l.value(pl));
        // The values follow the field order of rptKPR_Likvi::NoviSkup. The rest is computed here:
        // value 100, approved 10 and paid 60 leave 30.
        rs.dodajRed({l.value(s("Zur_Red_Br")), l.value(s("Zur_Datum")), l.value(s("Zur_Valuta")),
                     l.value(s("Pl_Naziv")), v, o, p, v - o - p});
    }
    rs.zavrsiUcitavanje();
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

RecordSet ZaKnjiguUR(const RecordSet& prikazani) {
    RecordSet rs = rptKnjigaUR::NoviSkup();
    std::vector<int> izvor;
    // Pairs the layout's fields with the list's columns by name once; a field the list lacks gets
    // -1 and prints as Null.
    for (int i = 0; i < rs.FieldCount(); ++i)
        izvor.push_back(prikazani.indeksPolja(rs.definicija(i).ime));
    for (RecordSet l = prikazani.Clone(); !l.Eof(); l.MoveNext()) {
        QVector<QVariant> red;
        for (const int j : izvor) red.push_back(j >= 0 ? l.value(j) : QVariant());
        rs.dodajRed(red);
    }
    rs.zavrsiUcitavanje();
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

// A failed or unopened read returns an empty map, which ZaKPR treats like invoices whose cost rows
// were not found.
TroskoviKPR TroskoviZaKPR(const SelekcijaKnjigeUR& sel) {
    TroskoviKPR t;
    RecordSet rs;
    try {
        rs = DBAccess().RunSPReturnRS(
            s("s_UR_Troskovi_Lista_Za_Knjigu"),
            {parametri::firma(), parametri::logicki(s("@Ino"), sel.blnInostrani),
             parametri::datum(s("@Od"), sel.dtOd), parametri::datum(s("@Do"), sel.dtDo),
             parametri::datum(s("@OdKnj"), sel.dtOdKnj), parametri::datum(s("@DoKnj"), sel.dtDoKnj),
             parametri::datum(s("@OdPDV"), sel.dtOdPDV),
             parametri::datum(s("@DoPDV"), sel.dtDoPDV)});
    } catch (const std::exception&) {
        return t;
    }
    if (!rs.IsOpen()) return t;
    const int iz = rs.indeksPolja(s("Zur_Knjige"));
    const int ii = rs.indeksPolja(s("Ut_Iznos")), ip = rs.indeksPolja(s("Ut_Porez"));
    const int is = rs.indeksPolja(s("Por_Stopa")), io = rs.indeksPolja(s("Tur_Odbija_PDV"));
    const int in = rs.indeksPolja(s("Tur_NAZIV")), it = rs.indeksPolja(s("Tr_Id"));
    const int ino = rs.indeksPolja(s("Zur_Id_Ino")), iip = rs.indeksPolja(s("Ut_Ino_Porez"));
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        TrosakKPR c;
        c.iznos = DajBrojPolja(rs.value(ii));
        c.porez = DajBrojPolja(rs.value(ip));
        c.stopa = DajBrojPolja(rs.value(is));
        c.odbija = DajLogickoPolja(rs.value(io));
        // The type is left-joined, so a row without a cost type arrives with an empty name, and
        // that is what marks it as goods.
        c.robni = DajTekstPolja(rs.value(in)).trimmed().isEmpty();
        c.trId = int(DajBrojPolja(rs.value(it)));
        c.zurIdIno = int(DajBrojPolja(rs.value(ino)));
        c.inoPorez = DajLogickoPolja(rs.value(iip));
        // The key is the invoice the row is listed under, not always its owner: in the foreign
        // series one cost row can stand under two invoices.
        t[int(DajBrojPolja(rs.value(iz)))].push_back(c);
    }
    return t;
}

// Each invoice passes through fixed steps: share f, cost rows, the columns common to all, then the
// rules with or without cost rows, and P15 and P16 last. With value 1000 and advances of 250, f is
// 0.75; an invoice of value 0 gets f = 0, which avoids the division.
RecordSet ZaKPR(const RecordSet& prikazani, bool inostrani, bool bezNeplacenih,
                const TroskoviKPR& troskovi) {
    RecordSet rs = rptKPR::NoviSkup();
    static const std::vector<TrosakKPR> kNemaTroskova;
    const PoljaKPR p(prikazani);
    using P = PoljaKPR;
    for (RecordSet l = prikazani.Clone(); !l.Eof(); l.MoveNext()) {
        // Rounding first lets a leftover of 0.004 count as paid; a negative rest also passes.
        if (bezNeplacenih && ZaokruziNaParno(DajBrojPolja(p(l, P::RazlikaDev)), 2) > 0) continue;
        RacunKPR r;
        r.vrednost = DajBrojPolja(p(l, P::Vrednost));
        r.porez = DajBrojPolja(p(l, P::Porez));
        r.avans = DajBrojPolja(p(l, P::Avans));
        r.porStopa = DajTekstPolja(p(l, P::Stopa)).trimmed();
        r.stopa = stopaIzTekstaKPR(r.porStopa);
        r.inoOsnovica = DajBrojPolja(p(l, P::InoOsnovica));
        r.odbija = DajTekstPolja(p(l, P::Odbija)).trimmed();
        r.pdv = DajLogickoPolja(p(l, P::Pdv));
        r.inostrani = DajLogickoPolja(p(l, P::Ino));
        r.saTroskovima = DajBrojPolja(p(l, P::Troskova)) != 0;
        // The share of the invoice that advances have not covered.
        const double f =
            nulaKPR(r.vrednost) ? 0 : ZaokruziNaParno((r.vrednost - r.avans) / r.vrednost, 10);
        // Points at the shared empty vector or into the caller's map, so the loops below need no
        // null test.
        const std::vector<TrosakKPR>* tr = &kNemaTroskova;
        if (inostrani || r.saTroskovima)
            if (auto it = troskovi.find(int(DajBrojPolja(p(l, P::Id)))); it != troskovi.end())
                tr = &it->second;

        KoloneKPR k;
        using K = KoloneKPR;
        // P8 carries the full value, while P10 takes only the share not covered by advances.
        k.postavi(K::P8, r.vrednost);
        if (!r.pdv && !r.inostrani) k.postavi(K::P10, f * r.vrednost);
        if (r.inostrani)
            k.postavi(K::P11a, nulaKPR(r.inoOsnovica) ? ZaokruziNaParno(r.vrednost, 5)
                                                      : ZaokruziNaParno(r.inoOsnovica, 2));
        if (r.saTroskovima)
            troskoviKPR(k, r, f, inostrani, *tr);
        else
            bezTroskovaKPR(k, r, f);
        // Runs after the column rules so that a foreign invoice's P15 is final. P16 sums the
        // import VAT rows as they are, without f.
        if (inostrani || r.saTroskovima) {
            for (const TrosakKPR& c : *tr)
                if (c.inoPorez && (c.zurIdIno == 0 || inostrani)) k.dodaj(K::P16, c.porez);
            if (r.inostrani) k.postavi(K::P15, inoOsnovicaKPR(r, f, false));
        } else if (r.inostrani) {
            k.postavi(K::P15, inoOsnovicaKPR(r, f, true));
            k.postavi(K::P16, f * r.porez);
        }

        rs.AddNew();
        rs.setValue(s("P1"), p(l, P::RedBr));
        rs.setValue(s("P2"), p(l, P::DatumKnj));
        rs.setValue(s("P4"), p(l, P::BrDok));
        rs.setValue(s("P5"), p(l, P::Datum));
        rs.setValue(s("P6"), p(l, P::Naziv));
        // Untouched columns are not written, which keeps Null distinct from a computed 0.
        for (int i = 0; i < K::Broj; ++i)
            if (k.p[std::size_t(i)])
                rs.setValue(QLatin1String(rptKPR::kIznosi[i]), *k.p[std::size_t(i)]);
        rs.Update();
    }
    // The placeholder row also guarantees that MoveFirst below has a row to stand on.
    if (rs.RecordCount() == 0) {
        rs.AddNew();
        rs.setValue(s("P1"), 0);
        rs.setValue(s("P6"), s("Nema dokumenata"));
        rs.Update();
    }
    rs.MoveFirst();
    return rs;
}

QString RazdobljeDokumenta(const SelekcijaKnjigeUR& sel) {
    return linijaDatumaUR(s("Datum dokumenta - "), s(" od: "), sel.dtOd, sel.dtDo);
}

QString RazdobljeKnjizenja(const SelekcijaKnjigeUR& sel, const QString& pdv) {
    return spojiLinijeUR(
        {linijaDatumaUR(s("Datum knji`enja - "), s(" od: "), sel.dtOdKnj, sel.dtDoKnj),
         linijaDatumaUR(pdv, s(" od: "), sel.dtOdPDV, sel.dtDoPDV)});
}

QString SelekcijaKnjige(const SelekcijaKnjigeUR& sel) {
    // A criterion is printed only when its id is chosen, so a name left over beside an id of 0
    // does not appear.
    const auto linija = [](int id, const char* natpis, const QString& naziv) {
        return id > 0 ? s(natpis) + naziv : QString();
    };
    return spojiLinijeUR({linija(sel.lngPlId, "Dobavlja~: ", sel.strPlNaziv),
                          linija(sel.lngOjId, "OJ: ", sel.strOjNaziv),
                          linija(sel.lngUgoId, "Ugovor: ", sel.strUgo),
                          linija(sel.lngNplId, "Na~in pla}anja: ", sel.strNpl)});
}

// The selection's lines are joined as one piece; if none is chosen, that piece is empty and leaves
// no blank line.
QString SelekcijaLikvidature(const SelekcijaKnjigeUR& sel) {
    return spojiLinijeUR(
        {linijaDatumaUR(s("Datum ra~una: "), s(" Od: "), sel.dtOd, sel.dtDo),
         linijaDatumaUR(s("Datum knji`enja: "), s(" Od: "), sel.dtOdKnj, sel.dtDoKnj),
         linijaDatumaUR(s("Datum PDV-a: "), s(" Od: "), sel.dtOdPDV, sel.dtDoPDV),
         SelekcijaKnjige(sel)});
}

QString SerijaKnjige(bool inostrani) {
    return inostrani ? s("INOSTRANI RA^UNI") : s("DOMA]I RA^UNI");
}

void registrujTroskoveZaKPR() {
    // The cost rows of the firm's invoices of one series within the selection's dates (an
    // invoice without the date passes: the list decides), keyed by invoice; in the foreign
    // series also the rows of other invoices tied to one of them, keyed by that one.
    KatalogProcedura::registruj(s("s_UR_Troskovi_Lista_Za_Knjigu"), [](PozivProcedure& p) {
        // The same flag is bound under two names because the query text uses it in two places.
        Sql::Vezivanja v{{s("Kom"), p.pInt(s("@KomId"))},
                         {s("Ino"), p.p(s("@Ino")).toBool() ? 1 : 0},
                         {s("Ino2"), p.p(s("@Ino")).toBool() ? 1 : 0}};
        QString gde;
        // Each entry ties a column to a short prefix for its placeholders (D gives :DOd and
        // :DPosle) and to the two call parameters.
        const struct {
            const char *kolona, *ime, *od, *do_;
        } datumi[] = {{"Zur_Datum", "D", "@Od", "@Do"},
                      {"Zur_Datum_Knjizenja", "K", "@OdKnj", "@DoKnj"},
                      {"Zur_Datum_PDV", "P", "@OdPDV", "@DoPDV"}};
        for (const auto& d : datumi) {
            const QDateTime od = p.pDatum(QLatin1String(d.od));
            const QDateTime do_ = p.pDatum(QLatin1String(d.do_));
            const QString k = QLatin1String(d.kolona), n = QLatin1String(d.ime);
            gde += s(" AND (") + k + s(" IS NULL OR (") + k + s(" >= :") + n + s("Od AND ") + k +
                   s(" < :") + n + s("Posle))");
            // Missing bounds become far-off dates, so the query text and its bindings stay the
            // same for every selection. The upper bound is the start of the following day,
            // compared with "<", so invoices stamped at any hour of the last day are included.
            v.push_back({n + s("Od"),
                         od.isValid() ? od.date().startOfDay() : QDate(1900, 1, 1).startOfDay()});
            v.push_back({n + s("Posle"), do_.isValid() ? do_.date().addDays(1).startOfDay()
                                                       : QDate(9999, 12, 31).startOfDay()});
        }
        // Shared by both halves of the union, which must return the same columns. The text ends at
        // an open join condition that each half completes with its own invoice column.
        const QString kolone =
            s(", t.Ut_Id, t.Ut_Iznos, t.Ut_Porez, p.Por_Stopa, tu.Tur_Odbija_PDV, tu.Tur_NAZIV, "
              "t.Tr_Id, t.Zur_Id_Ino, t.Ut_Ino_Porez FROM UR_Troskovi t JOIN z ON z.Zur_Id = ");
        // Left joins keep cost rows that have no rate or no type.
        const QString spoj =
            s(" LEFT JOIN Porezi p ON p.Por_Id = t.Por_Id LEFT JOIN Tipovi_Ulaznih_Racuna tu ON "
              "tu.Tur_Id = t.Tur_Id");
        // The second half adds rows through Zur_Id_Ino in the foreign series only, and skips rows
        // tied to their own invoice, which the first half already returned. Sorting by the first
        // two columns groups rows by invoice and then by Ut_Id.
        p.vratiSkup(p.upit(
            s("WITH z AS (SELECT Zur_Id FROM Zu_Rac WHERE Kom_Id = :Kom AND CASE WHEN Zur_Ino <> "
              "0 THEN 1 ELSE 0 END = :Ino") +
                gde + s(") SELECT t.Zur_Id AS Zur_Knjige") + kolone + s("t.Zur_Id") + spoj +
                s(" UNION ALL SELECT t.Zur_Id_Ino") + kolone + s("t.Zur_Id_Ino") + spoj +
                s(" WHERE :Ino2 <> 0 AND t.Zur_Id <> t.Zur_Id_Ino ORDER BY 1, 2"),
            v));
    });
}

}  // namespace zorel::knjigaUlaznih
