/*
 * Turns the stored takings into the rows the register shows and prints, and renumbers them. Lista
 * and Red both compute base, tax and payment text through izracunaj and fill the column layout of
 * NoviSkup, so a row read again matches the listed one except for its ordinal. ZaKIR takes rows in
 * that layout and spreads them over the columns of the invoice book. Slozi is the one function
 * here that writes to the database, in a single transaction that ends in a reported failure or a
 * commit.
 */
#include "retail/pazari/KnjigaPazara.h"

#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/firme/clsKomitent.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TehnickaGreska.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "data/Zaokruzi.h"
#include "data/modFont.h"
#include "retail/pazari/Pazari.h"
#include "retail/pazari/clsPazar.h"
#include "sales/pisma/rptKIR.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/modStampa.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace zorel::knjigaPazara {
namespace {

using namespace modStandardneFunkcije;

// What a header row is computed from.
struct Izvor {
    double vrednost = 0;
    QVariant stopa;
    int smrId = 0;
    QString nplOznaka, vpkNaziv;
};
// On an advance row vrednost is 0 while osnovica and porez keep their amounts.
struct Izracunato {
    double osnovica, vrednost, porez;
    QString nacin;
};

// Base and tax from the value and the row's tax as it is booked (Pazari::poreziGrupe; none
// outside the VAT system), the base the rest; an advance row shows no value of its own.
Izracunato izracunaj(const Izvor& i, bool pdv, double porezReda) {
    // Outside the VAT system the tax is 0, so the base equals the whole value.
    const double porez = pdv ? porezReda : 0;
    QString nacin = i.nplOznaka;
    // Only card payments with a known card kind get the suffix, as in "KAR:Visa"; other methods
    // show their bare mark.
    if (nacin == QLatin1String("KAR") && !i.vpkNaziv.isEmpty()) nacin += s(":") + i.vpkNaziv;
    // A value of 120 with a tax of 20 gives a base of 100. With the advance status the same row
    // gives base 100, value 0 and tax 20, because the base is taken from the input value and not
    // from the one shown.
    return {ZaokruziNaParno(i.vrednost - porez, 2),
            i.smrId == Pazari::kStatusAvansa ? 0.0 : i.vrednost, porez, nacin};
}

// Null becomes an empty string; anything else passes through unchanged.
QVariant tekstIliNull(const QVariant& v) { return v.isNull() ? QVariant(s("")) : v; }

}  // namespace

Selekcija Selekcija::Pocetna() {
    Selekcija sel;
    const int god = Sat::danas().year();
    sel.dtOd = QDate(god, 1, 1).startOfDay();
    // The start of 31 December is enough to include that whole day, since Lista compares dates
    // without their times.
    sel.dtDo = QDate(god, 12, 31).startOfDay();
    return sel;
}

RecordSet NoviSkup() {
    const auto ceo = [](const char* i) { return PoljeDefinicija{s(i), AdoTip::adInteger, 4}; };
    const auto broj = [](const char* i) { return PoljeDefinicija{s(i), AdoTip::adDouble, 8}; };
    const auto tekst = [](const char* i, int n) {
        return PoljeDefinicija{s(i), AdoTip::adVarWChar, n};
    };
    // Lista and Red add their rows by position, so a column added, removed or moved here must
    // change in both. Npl_Naziv receives the payment text from izracunaj and Tr_Naziv the article
    // type's mark, not its name. Siz_Potrazuje and Ziz_Datum are left null by both.
    return RecordSet::napravi({ceo("Paz_ID"),
                               ceo("Zlg_ID"),
                               ceo("Tr_ID"),
                               ceo("Npl_ID"),
                               ceo("Por_ID"),
                               ceo("Paz_Red_Br"),
                               {s("Paz_Datum"), AdoTip::adDate, 8},
                               broj("Osnovica"),
                               broj("Paz_Vrednost"),
                               broj("Paz_Porez"),
                               tekst("Zlg_Naziv", 150),
                               tekst("Npl_Naziv", 50),
                               tekst("Tr_Naziv", 50),
                               broj("Por_Stopa"),
                               broj("Siz_Potrazuje"),
                               {s("Ziz_Datum"), AdoTip::adDate, 8},
                               {s("Paz_Proknjizeno_Fin"), AdoTip::adBoolean, 2},
                               tekst("Por_Pozicija", 15),
                               tekst("Smr_Naziv", 50),
                               tekst("Smr_Oznaka", 5),
                               {s("Pj_Red_Br"), AdoTip::adVarChar, 5}});
}

// Works in two passes over the rows read for the location: the first gathers the tax groups from
// every row, the second filters and writes. The other filters must not reach the first pass,
// because a row's tax depends on the rest of its group; filtering by payment method would
// otherwise change the tax shown.
RecordSet Lista(const Selekcija& sel) {
    clsPazar paz;
    // Starting from a closed set lets the IsOpen test below recognise a read that delivered
    // nothing.
    paz.rsLista = RecordSet();
    paz.NapuniListu(sel.zlgId);
    if (!paz.rsLista.IsOpen()) return RecordSet();
    RecordSet izvor = paz.rsLista;
    // Both passes rely on this order: the date order carries the last ordinal forward, and Paz_Id
    // decides which of several equal values in a group comes first and takes the rounding
    // difference.
    izvor.setSort(s("Paz_Datum, Paz_Id"));
    const auto k = [&](const char* ime) { return izvor.indeksPolja(s(ime)); };
    const int iId = k("Paz_Id"), iZlg = k("Zlg_Id"), iTr = k("Tr_Id"), iNpl = k("Npl_Id"),
              iPor = k("Por_Id"), iVpk = k("Vpk_Id"), iSmr = k("Smr_Id"), iRbr = k("Paz_Red_Br"),
              iDat = k("Paz_Datum"), iVr = k("Paz_Vrednost"), iZn = k("Zlg_Naziv"),
              iNo = k("Npl_Oznaka"), iTo = k("Tr_Oznaka"), iSt = k("Por_Stopa"),
              iPp = k("Por_Pozicija"), iNas = k("Zlg_Nas_Lager"), iVn = k("Vpk_Naziv"),
              iSn = k("Smr_Naziv"), iSo = k("Smr_Oznaka"), iPj = k("Pj_Red_Br"),
              iKnj = k("Paz_Proknjizeno_Fin");
    const bool pdv = AktivnaFirmaUPDV();
    // An invalid date, or one not after the zero day, leaves this end of the period open.
    const QDate od = sel.dtOd.isValid() && sel.dtOd.date() > NultiDan() ? sel.dtOd.date() : QDate();
    const QDate do_ =
        sel.dtDo.isValid() && sel.dtDo.date() > NultiDan() ? sel.dtDo.date() : QDate();
    // Each row's tax as the ledger books it: by the rows of its day, location, type and rate.
    std::map<std::tuple<int, int, int, QDateTime>, std::vector<std::pair<int, double>>> grupe;
    // The rates are keyed by Por_Id, the taxes by Paz_Id.
    std::map<int, double> stope, porezi;
    for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) {
        const auto id = [&](int i) { return int(DajBrojPolja(izvor.value(i))); };
        grupe[{id(iZlg), id(iTr), id(iPor), DajDatumPolja(izvor.value(iDat))}].push_back(
            {id(iId), DajBrojPolja(izvor.value(iVr))});
        stope[id(iPor)] = DajBrojPolja(izvor.value(iSt));
    }
    for (const auto& [kljuc, redovi] : grupe) {
        std::vector<double> vrednosti;
        for (const auto& [pazId, v] : redovi) vrednosti.push_back(v);
        // If two equal rows have taxes that round to 1.67 each while the tax of their sum is 3.33,
        // the first gets 1.66 and the second 1.67, so the group adds up.
        const std::vector<double> p = Pazari::poreziGrupe(vrednosti, stope[std::get<2>(kljuc)]);
        // The taxes come back in the order of the values, which is what ties each one to its row.
        for (std::size_t i = 0; i < redovi.size(); ++i) porezi[redovi[i].first] = p[i];
    }
    RecordSet rs = NoviSkup();
    int zadnji = 0;  // the last positive ordinal in date order
    for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) {
        const auto id = [&](int i) { return int(DajBrojPolja(izvor.value(i))); };
        // A filter id of 0 or less accepts every row.
        const auto jednako = [&](int i, int trazeno) { return trazeno <= 0 || id(i) == trazeno; };
        const int rbr = id(iRbr);
        // Updated before the filters, so a row left out of the list still passes its ordinal on:
        // after a hidden row numbered 4, a row stored with 0 shows 4.
        if (rbr > 0) zadnji = rbr;
        if (!jednako(iZlg, sel.zlgId) || !jednako(iNpl, sel.nplId) || !jednako(iVpk, sel.vpkId) ||
            !jednako(iSmr, sel.smrId) || !jednako(iTr, sel.trId) || !jednako(iPor, sel.porId))
            continue;
        const QDate dan = DajDatumPolja(izvor.value(iDat)).date();
        // Both ends of the period belong to it.
        if ((od.isValid() && dan < od) || (do_.isValid() && dan > do_)) continue;
        const bool nas = DajLogickoPolja(izvor.value(iNas));
        // 0 drops foreign locations and 1 drops own ones; other values keep both.
        if ((sel.lngNasLager == 0 && !nas) || (sel.lngNasLager == 1 && nas)) continue;
        const Izracunato r =
            izracunaj({DajBrojPolja(izvor.value(iVr)), izvor.value(iSt), id(iSmr),
                       DajTekstPolja(izvor.value(iNo)), DajTekstPolja(izvor.value(iVn))},
                      pdv, porezi[id(iId)]);
        // The order of these values follows NoviSkup. The posted flag is written as -1 for true.
        rs.dodajRed({id(iId),
                     izvor.value(iZlg),
                     izvor.value(iTr),
                     izvor.value(iNpl),
                     izvor.value(iPor),
                     rbr > 0 ? rbr : std::max(zadnji, 1),
                     izvor.value(iDat),
                     r.osnovica,
                     r.vrednost,
                     r.porez,
                     tekstIliNull(izvor.value(iZn)),
                     r.nacin,
                     tekstIliNull(izvor.value(iTo)),
                     izvor.value(iSt),
                     QVariant(),
                     QVariant(),
                     DajLogickoPolja(izvor.value(iKnj)) ? -1 : 0,
                     tekstIliNull(izvor.value(iPp)),
                     tekstIliNull(izvor.value(iSn)),
                     tekstIliNull(izvor.value(iSo)),
                     izvor.value(iPj).isNull() ? s("") : DajTekstPolja(izvor.value(iPj))});
    }
    rs.zavrsiUcitavanje();
    // The sort uses the ordinal shown, so a row with a borrowed ordinal stands with the row of
    // that day it borrowed from.
    rs.setSort(s("Paz_Datum, Paz_Red_Br"));
    return rs;
}

RecordSet Red(int pazId) {
    clsPazar p;
    if (!p.PostaviSvojstva(pazId)) return RecordSet();
    // Without a tax id the rate is null rather than 0, which OpisKIR and ZaKIR tell apart.
    const QVariant stopa = p.lngPorId > 0 ? QVariant(p.dblStopa) : QVariant();
    const bool pdv = AktivnaFirmaUPDV();
    // The tax is computed over the row's whole group in the database, because the row alone could
    // not show whether it carries the rounding difference. Outside the VAT system that read is
    // skipped.
    const Izracunato r =
        izracunaj({p.dblVrednost, stopa, p.lngSmrId, p.strNplOznaka, p.strVpk}, pdv,
                  pdv ? Pazari::porezPazara(modBaza::cnBaza(), pazId, DajBrojPolja(stopa)) : 0);
    // Members hold 0 for a missing reference; the set gets null instead. Por_Id below is passed as
    // it is.
    const auto id = [](int x) { return x > 0 ? QVariant(x) : QVariant(); };
    RecordSet rs = NoviSkup();
    rs.dodajRed({p.lngPazId,
                 id(p.lngZlgId),
                 id(p.lngTrId),
                 id(p.lngNplId),
                 p.lngPorId,
                 p.lngRbr,
                 p.datDatum,
                 r.osnovica,
                 r.vrednost,
                 r.porez,
                 p.strZlg,
                 r.nacin,
                 p.strTrOznaka,
                 stopa,
                 QVariant(),
                 QVariant(),
                 p.blnProknjizenoFin ? -1 : 0,
                 p.strPorPozicija,
                 p.strSmrNaziv,
                 p.strSmrOznaka,
                 p.lngPjId > 0 ? QString::number(p.lngPjRedBr) : s("")});
    rs.zavrsiUcitavanje();
    return rs;
}

// Turns the single summary record of one day, given as both ends of the period, into one line per
// column. Without a location, or when the read gives anything but exactly one record, the result
// is an open set with no lines.
RecordSet Rekapitulacija(int zlgId, const QDate& dan) {
    RecordSet rs = RecordSet::napravi(
        {{s("Stavka"), AdoTip::adVarChar, 66}, {s("Vrednost"), AdoTip::adDouble, 8}});
    if (zlgId > 0) {
        clsPazar p;
        p.NapuniListuZaRekapitulaciju(zlgId, dan, dan);
        if (p.rsLista.IsOpen() && p.rsLista.RecordCount() == 1) {
            p.rsLista.MoveFirst();
            // The label and the column it reads are kept apart because they can differ, as
            // "Fiskalni racun" and Fiskalni_Racun do.
            const struct {
                const char *stavka, *kolona;
            } linije[] = {{"Ukupno", "Iznos"},      {"Virman", "Virman"},
                          {"Cek", "Cek"},           {"Kartica", "Kartica"},
                          {"Gotovina", "Gotovina"}, {"Reprezentacija", "Reprezentacija"},
                          {"Povrat", "Povrat"},     {"Fiskalni racun", "Fiskalni_Racun"},
                          {"Storno", "Storno"},     {"Porez_18", "Porez_18"},
                          {"Porez_8", "Porez_8"}};
            for (const auto& l : linije)
                rs.dodajRed({QLatin1String(l.stavka), p.rsLista.value(QLatin1String(l.kolona))});
        }
    }
    rs.zavrsiUcitavanje();
    return rs;
}

// Each line keeps its fixed number, so gaps appear when a filter is not set: location and tax
// alone give 1 and 5. Card kind, status and the choice of own or foreign locations produce no
// line.
RecordSet Labele(const Selekcija& sel) {
    RecordSet l = modStampa::NoviRsLabele();
    if (sel.zlgId > 0) l.dodajRed({1, s("Lager:"), sel.strZlg});
    if (sel.trId > 0) l.dodajRed({2, s("Tip robe:"), sel.strTr});
    if (sel.nplId > 0) l.dodajRed({3, modFont::ZaPrikaz(s("Na~in pla}anja:")), sel.strNpl});
    const bool od = sel.dtOd.isValid() && sel.dtOd.date() > NultiDan();
    const bool do_ = sel.dtDo.isValid() && sel.dtDo.date() > NultiDan();
    if (od || do_) {
        QString t;
        if (od) t = s(" Od: ") + sel.dtOd.date().toString(s("dd.MM.yyyy"));
        if (do_) t += s("  Do: ") + sel.dtDo.date().toString(s("dd.MM.yyyy"));
        // Trimming removes the leading blanks, which differ depending on whether the text starts
        // with the "Od" or the "Do" part.
        l.dodajRed({4, s("Za razdoblje:"), t.trimmed()});
    }
    if (sel.porId > 0) l.dodajRed({5, modFont::ZaPrikaz(s("Porez:")), sel.strPor});
    l.zavrsiUcitavanje();
    return l;
}

// Plans the writes first, then takes the locks, clears the old ordinals and writes the new ones;
// this order must stay. An empty list writes nothing and succeeds.
bool Slozi(const std::vector<int>& ids) {
    try {
        Transakcija t;
        const QSqlDatabase db = modBaza::cnBaza();
        // The rows' posted flags and days, read once.
        QHash<int, std::pair<bool, QDate>> redovi;
        for (RecordSet r = Sql::upit(db,
                                     s("SELECT Paz_Id, Paz_Proknjizeno_Fin, Paz_Datum FROM Pazar "
                                       "WHERE Kom_Id = :KomId AND Paz_Za_Uplatu = 0"),
                                     {{s("KomId"), sesija().lngKomId}});
             !r.Eof(); r.MoveNext())
            redovi.insert(r.value(0).toInt(),
                          {DajLogickoPolja(r.value(1)), DajDatumPolja(r.value(2)).date()});
        // The rows written, and the years whose numbering locks they take (in order, so that two
        // renumberings never wait for each other).
        std::vector<std::pair<int, int>> upisi;  // id, ordinal
        // A set gives each year once and in ascending order, which is the order of locking.
        std::set<int> godine;
        int rbr = 0;
        for (const int id : ids) {
            // Counted before any row is skipped, so a posted row uses up its place: for ids 7, 9,
            // 12 with 9 posted under full locking, 7 gets 1, 9 keeps its own and 12 gets 3.
            ++rbr;
            const auto red = redovi.constFind(id);
            // An id that is not among the firm's rows with Paz_Za_Uplatu 0 stops the whole
            // renumbering before anything is written.
            if (red == redovi.constEnd()) throw Greska(s("BUS.Pazar"), s("Slozi"));
            if (red->first && sesija().blnPotpunoZakljucavanje) continue;
            upisi.emplace_back(id, rbr);
            // A row without a valid date has no year to lock.
            if (red->second.isValid()) godine.insert(red->second.year());
        }
        for (const int g : godine) RedniBroj::Zakljucaj(Pazari::opsegRednogBroja(g));
        // First every written row without its ordinal (outside the unique index), so that a
        // row may take the ordinal another listed one still holds; a batch of ids at a time.
        constexpr size_t kSerijaSlaganja = 500;
        // 1200 rows go out as batches of 500, 500 and 200. The parameter names start again at I0
        // in each batch, since i - od is the place within the batch.
        for (size_t od = 0; od < upisi.size(); od += kSerijaSlaganja) {
            QStringList mesta;
            Sql::Vezivanja v;
            for (size_t i = od; i < std::min(upisi.size(), od + kSerijaSlaganja); ++i) {
                mesta << s(":I%1").arg(i - od);
                v.push_back({s("I%1").arg(i - od), upisi[i].first});
            }
            Sql::izvrsi(db,
                        s("UPDATE Pazar SET Paz_Red_Br = 0 WHERE Paz_Id IN (") +
                            mesta.join(QLatin1Char(',')) + s(")"),
                        v);
        }
        // Rows outside the list keep theirs: one of them holding an ordinal given here refuses
        // the whole renumbering.
        for (const auto& [id, novi] : upisi) {
            const QDate dan = redovi.value(id).second;
            // A row without its day is refused as its change would be.
            if (!dan.isValid() || dan <= NultiDan()) {
                // The undated row goes through the full load and change of clsPazar, so that the
                // checks of an ordinary change decide about it; a result of 0 or less abandons the
                // renumbering.
                clsPazar p;
                if (!p.PostaviSvojstva(id)) throw Greska(s("BUS.Pazar"), s("Slozi"));
                p.lngRbr = novi;
                if (p.Izmeni(id) <= 0) throw Greska(s("BUS.Pazar"), s("Slozi"));
                continue;
            }
            clsPazar().IzmeniRedniBroj(id, novi);
        }
        // Reached only when every row has been written; an exception before this point skips the
        // commit.
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        // A clash of ordinals gets its own message because the user can resolve it; other errors
        // show their own description.
        if (RedniBroj::JeDuplikat(e))
            modOpsti::PrikaziGresku(s("Dnevni pazar"), RedniBroj::PorukaDuplikata());
        else
            modOpsti::PrikaziOpisGreske(e);
        return false;
    }
}

QString OpisKIR(const QString& lager, const QString& nacin, const QString& status,
                const QVariant& stopa) {
    QString t;
    if (!lager.isEmpty() && !nacin.isEmpty()) t = lager + s(", ") + nacin;
    t += s(", Status:") + status;
    // Only a null rate drops the tax part; a rate of 0 is still printed.
    if (!stopa.isNull())
        t += s(", PDV:") + report::formatirajBroj(stopa.toDouble(), s("##,##0.00")) + s(" %");
    return t;
}

// Makes one book record from each listed row, using the amounts already computed there. A closed
// list gives a result without records.
KIR ZaKIR(const RecordSet& lista) {
    KIR k;
    k.redovi = rptKIR::NoviSkup();
    if (!lista.IsOpen()) return k;
    // The rates are collected from the whole list before the first record, because a row's slot
    // depends on which rates occur in the others.
    k.stope = report::StopeIzTabele(lista, s("Por_Stopa"));
    // The walk starts at the row where the set stands, so the caller should hand it over at its
    // first row.
    for (RecordSet r = lista; !r.Eof(); r.MoveNext()) {
        const auto v = [&](const char* p) { return r.value(QLatin1String(p)); };
        const double vrednost = DajBrojPolja(v("Paz_Vrednost"));
        const double osnovica = DajBrojPolja(v("Osnovica")), porez = DajBrojPolja(v("Paz_Porez"));
        const QString poz = DajTekstPolja(v("Por_Pozicija")).trimmed();
        const QVariant stopa = v("Por_Stopa");
        // A null rate takes slot 0, and only slots 1 and 2 fill the rated columns, so such a row
        // leaves them null.
        const int slot = stopa.isNull() ? 0 : report::SlotStope(k.stope, stopa.toDouble());
        // Position "001" puts the full value in a column of its own; "002" does the same in the
        // next column, but only the first of them enters the sum at the end of the record.
        const QVariant p8 = poz == QLatin1String("001") ? QVariant(vrednost) : QVariant();
        const QVariant p12 = slot == 1 ? QVariant(osnovica) : QVariant();
        const QVariant p14 = slot == 2 ? QVariant(osnovica) : QVariant();
        const int rbr = int(DajBrojPolja(v("Paz_Red_Br")));
        // A row of value 120, tax 20 and base 100 in slot 1, with neither position, fills the
        // first rated pair with 100 and 20, leaves the second pair null, and ends with 100 as
        // value less tax and 100 as the sum of p8, p12 and p14. The null parts count as 0 in that
        // sum.
        k.redovi.dodajRed({rbr, v("Paz_Datum"), QString::number(rbr), v("Paz_Datum"),
                           OpisKIR(DajTekstPolja(v("Zlg_Naziv")), DajTekstPolja(v("Npl_Naziv")),
                                   DajTekstPolja(v("Smr_Oznaka")), stopa),
                           QVariant(), vrednost, p8,
                           poz == QLatin1String("002") ? QVariant(vrednost) : QVariant(), 0.0,
                           QVariant(), p12, slot == 1 ? QVariant(porez) : QVariant(), p14,
                           slot == 2 ? QVariant(porez) : QVariant(), vrednost - porez,
                           DajBrojPolja(p8) + DajBrojPolja(p12) + DajBrojPolja(p14)});
    }
    k.redovi.zavrsiUcitavanje();
    return k;
}

}  // namespace zorel::knjigaPazara
