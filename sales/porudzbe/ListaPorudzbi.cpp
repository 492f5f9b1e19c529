/*
 * Turns the order class's recordsets into the fixed-column lists the register shows, and holds the
 * stock arithmetic for a line's quantity. Source rows are filtered, converted by one row function
 * for headers and one for lines, and appended to an empty list whose columns stand in the same
 * order. The full list and the single-row refresh share those row functions, so a refreshed row
 * matches a loaded one. The stock part first reads what is available, then judges a new quantity
 * against it; splitting over batches is plain calculation on the values passed in.
 */
#include "sales/porudzbe/ListaPorudzbi.h"

#include "core/Sat.h"
#include "core/modStandardneFunkcije.h"
#include "data/Formatiranje.h"
#include "data/Tekst.h"
#include "stock/pozicije/clsSLG.h"
#include "ui/report/modStampa.h"

#include <algorithm>

namespace zorel::PorudzbaLista {
namespace {

using namespace modStandardneFunkcije;

// Line feeds out of a text shown on one line.
QString bezPrelomaPorudzbe(QString t) {
    // Dropping the carriage return first makes "A\r\nB" come out as "A B", with one space and not
    // two.
    return t.remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// Reads the row r stands on and does not move it. The values go into the list by position, so
// their order must stay that of NovaLista; NapuniZaglavlja also sorts on position 3, the ordinal.
QVector<QVariant> redZaglavljaPorudzbe(const RecordSet& r, bool adrese) {
    // The fields read, looked up once per list.
    enum : std::uint8_t {
        // These constants index the name list below, so both must keep the same order. A name
        // added to only one of them shifts every field after it without a compile error.
        kPlNaziv,
        kFlNaziv,
        kPlAdresa,
        kFlAdresa,
        kFlTelefon,
        kFlMobilni,
        kZiporId,
        kPlId,
        kPjId,
        kZiporRedBr,
        kZiporBrDok,
        kPjRedBr,
        kPjNaziv,
        kProdavac,
        kZiporDatum,
        kBezPdv,
        kVrednost,
        kPlaceno,
        kBrojRata,
        kNapomena,
        kAktivna,
        kRealizovana
    };
    thread_local MestaPolja mesta(
        {s("Pl_Naziv"),      s("Fl_Naziv"),         s("Pl_Adresa"),    s("Fl_Adresa"),
         s("Fl_Telefon"),    s("Fl_Mobilni"),       s("Zipor_Id"),     s("Pl_Id"),
         s("Pj_Id"),         s("Zipor_Red_Br"),     s("Zipor_Br_Dok"), s("Pj_Red_Br"),
         s("Pj_Naziv"),      s("Prodavac"),         s("Zipor_Datum"),  s("Vrednost_Bez_PDV"),
         s("Vrednost"),      s("Placeno"),          s("Broj_Rata"),    s("Zipor_Napomena"),
         s("Zipor_Aktivna"), s("Zipor_Realizovana")});
    const std::vector<int>& m = mesta.u(r);
    const auto v = [&](int p) { return r.value(m[size_t(p)]); };  // a missing field throws
    const auto t = [&](int p) { return DajTekstPolja(v(p)); };
    QString kupac = Kupac(t(kPlNaziv), t(kFlNaziv));
    // Builds, for example, "Firma\nAdresa; Ime\nAdresa\nTel1 Tel2". Only the combined buyer column
    // changes; the separate name and address columns below stay as read.
    if (adrese) {
        const auto dodaj = [](QString& u, const QString& deo, const QString& spoj) {
            // Blank parts add neither text nor separator, so a missing phone leaves no stray space
            // and a missing address no empty line.
            if (!deo.trimmed().isEmpty()) u += (u.isEmpty() ? QString() : spoj) + deo.trimmed();
        };
        QString pravno = t(kPlNaziv), fizicko = bezPrelomaPorudzbe(t(kFlNaziv));
        // The address is added only to a name that exists. Otherwise an address alone would make
        // the text non-empty, and Kupac would join it as if it were a second buyer.
        if (!pravno.isEmpty()) dodaj(pravno, t(kPlAdresa), QStringLiteral("\n"));
        if (!fizicko.isEmpty()) {
            dodaj(fizicko, bezPrelomaPorudzbe(t(kFlAdresa)), QStringLiteral("\n"));
            QString tel;
            dodaj(tel, t(kFlTelefon), QStringLiteral(" "));
            dodaj(tel, t(kFlMobilni), QStringLiteral(" "));
            dodaj(fizicko, tel, QStringLiteral("\n"));
        }
        kupac = Kupac(pravno, fizicko);
    }
    return {v(kZiporId),
            v(kPlId),
            v(kPjId),
            v(kZiporRedBr),
            t(kZiporBrDok),
            kupac,
            t(kPlNaziv),
            t(kPlAdresa),
            t(kFlNaziv),
            v(kPjRedBr),
            t(kPjNaziv),
            t(kProdavac),
            v(kZiporDatum),
            v(kBezPdv),
            v(kVrednost),
            v(kPlaceno),
            v(kBrojRata),
            (adrese ? bezPrelomaPorudzbe(t(kNapomena)) : t(kNapomena)).left(200),
            DajLogickoPolja(v(kAktivna)),
            DajLogickoPolja(v(kRealizovana))};
}

// Tax and value with tax of a line, from its price, discount, rate and quantity.
QVector<QVariant> redStavkePorudzbe(const RecordSet& r) {
    const auto v = [&](const char* p) { return r.value(QLatin1String(p)); };
    const double kol = DajBrojPolja(v("Sipor_Kolicina")), cena = DajBrojPolja(v("Sipor_Cena"));
    const double rabat = DajBrojPolja(v("Sipor_Rabat")), stopa = DajBrojPolja(v("Por_Stopa"));
    // Discount and rate are both percentages, hence the division by 10000. Price 100, quantity 2,
    // discount 10 and rate 20 give 20 * (90 * 200) / 10000 = 36 tax; the value with tax below is
    // 180 + 36 = 216.
    const double porez = stopa * ((100 - rabat) * (cena * kol)) / 10000;
    // Positional as well: the order must stay that of the columns in NoveStavke.
    return {v("Sipor_Id"),
            v("Rob_Id"),
            v("Por_Id"),
            v("Pj_Id_Kupac"),
            v("Sb_Id"),
            v("Sipor_Red_Br"),
            DajTekstPolja(v("Rob_Sifra")),
            DajTekstPolja(v("Rob_NAZIV")),
            kol,
            DajTekstPolja(v("Jm_Oznaka")),
            cena,
            rabat,
            stopa,
            porez,
            cena * (100 - rabat) * kol / 100 + porez,
            DajBrojPolja(v("Isporuceno")),
            v("Pj_Red_Br"),
            DajTekstPolja(v("Pj_Naziv")),
            DajTekstPolja(v("Sb_Broj"))};
}

}  // namespace

Selekcija PocetnaSelekcija() {
    Selekcija s;
    // Midnight matters, because the row test drops dates earlier than dtOd: an order dated 1
    // January with no time still passes.
    s.dtOd = QDateTime(QDate(Sat::danas().year(), 1, 1), QTime(0, 0));
    return s;
}

QString Kupac(const QString& pravnoLice, const QString& fizickoLice) {
    if (pravnoLice.isEmpty()) return fizickoLice;
    if (fizickoLice.isEmpty()) return pravnoLice;
    return pravnoLice + QStringLiteral("; ") + fizickoLice;
}

// The column order is a contract with redZaglavljaPorudzbe, which supplies bare values; add or
// move a column in both places.
RecordSet NovaLista() {
    return RecordSet::napravi({{s("Zipor_ID"), AdoTip::adInteger, 4},
                               {s("Pl_ID"), AdoTip::adInteger, 4},
                               {s("Pj_ID"), AdoTip::adInteger, 4},
                               {s("Zipor_Red_Br"), AdoTip::adInteger, 4},
                               {s("Zipor_Br_Dok"), AdoTip::adVarWChar, 35},
                               {s("Kupac"), AdoTip::adVarWChar, 350},
                               {s("Pl_Naziv"), AdoTip::adVarWChar, 350},
                               {s("Pl_Adresa"), AdoTip::adVarWChar, 170},
                               {s("Fl_Naziv"), AdoTip::adVarWChar, 370},
                               {s("Pj_Red_Br"), AdoTip::adInteger, 4},
                               {s("Pj_Naziv"), AdoTip::adVarWChar, 150},
                               {s("Prodavac"), AdoTip::adVarWChar, 170},
                               {s("Zipor_Datum"), AdoTip::adDate, 8},
                               {s("Vrednost_Bez_PDV"), AdoTip::adDouble, 8},
                               {s("Vrednost"), AdoTip::adDouble, 8},
                               {s("Placeno"), AdoTip::adDouble, 8},
                               {s("Broj_Rata"), AdoTip::adInteger, 4},
                               {s("Zipor_Napomena"), AdoTip::adVarWChar, 300},
                               {s("Zipor_Aktivna"), AdoTip::adBoolean, 1},
                               {s("Zipor_Realizovana"), AdoTip::adBoolean, 1}});
}

// Walks the caller's list with its own cursor and leaves it past the last row. A closed list gives
// an empty result that still has its columns.
RecordSet NapuniZaglavlja(RecordSet& lista, const Selekcija& s) {
    std::vector<QVector<QVariant>> redovi;
    if (lista.IsOpen()) {
        const int pl = lista.indeksPolja(QStringLiteral("Pl_Id")),
                  datum = lista.indeksPolja(QStringLiteral("Zipor_Datum"));
        for (lista.MoveFirst(); !lista.Eof(); lista.MoveNext()) {
            if (s.lngPlId > 0 && lista.value(pl).toInt() != s.lngPlId) continue;
            const QDateTime d = DajDatumPolja(lista.value(datum));
            // Both bounds are inclusive and compare the time too, so a date equal to dtOd or dtDo
            // stays in.
            if (s.dtOd.isValid() && d < s.dtOd) continue;
            if (s.dtDo.isValid() && d > s.dtDo) continue;
            redovi.push_back(redZaglavljaPorudzbe(lista, s.blnPrikazatiAdrese));
        }
    }
    // By ordinal (column 3), in the list's order within one.
    std::stable_sort(redovi.begin(), redovi.end(),
                     [](const auto& a, const auto& b) { return a[3].toInt() < b[3].toInt(); });
    RecordSet rs = NovaLista();
    for (QVector<QVariant>& r : redovi) rs.dodajRed(std::move(r));
    rs.zavrsiUcitavanje();
    // The guard keeps the cursor from being moved in an empty list.
    if (rs.RecordCount() > 0) rs.MoveLast();
    return rs;
}

// Converts just the row that red stands on; the selection is not applied, so the row comes back
// even if the list would filter it out.
RecordSet RedZaglavlja(const RecordSet& red, bool adrese) {
    RecordSet rs = NovaLista();
    rs.dodajRed(redZaglavljaPorudzbe(red, adrese));
    rs.zavrsiUcitavanje();
    return rs;
}

// Column order is shared with redStavkePorudzbe, as with the header list.
RecordSet NoveStavke() {
    const auto ceo = [](const char* p) {
        return PoljeDefinicija{QLatin1String(p), AdoTip::adInteger, 4};
    };
    const auto broj = [](const char* p) {
        return PoljeDefinicija{QLatin1String(p), AdoTip::adDouble, 8};
    };
    const auto tekst = [](const char* p, int n) {
        return PoljeDefinicija{QLatin1String(p), AdoTip::adVarWChar, n};
    };
    return RecordSet::napravi(
        {ceo("Sipor_ID"), ceo("Rob_ID"), ceo("Por_ID"), ceo("Pj_Id_Kupac"), ceo("Sb_Id"),
         ceo("Sipor_Red_Br"), tekst("Rob_Sifra", 20), tekst("Rob_Naziv", 250),
         broj("Sipor_Kolicina"), tekst("Jm_Oznaka", 15), broj("Sipor_Cena"), broj("Sipor_Rabat"),
         broj("Por_Stopa"), broj("Porez"), broj("Sipor_Vrednost"), broj("Isporuceno"),
         ceo("Pj_Red_Br"), tekst("Pj_Naziv", 150), tekst("Sb_Broj", 100)});
}

// Moves the cursor of linije to its end. Rows keep the order they arrive in, with no sorting here.
RecordSet NapuniStavke(RecordSet& linije) {
    RecordSet rs = NoveStavke();
    if (linije.IsOpen())
        for (linije.MoveFirst(); !linije.Eof(); linije.MoveNext())
            rs.dodajRed(redStavkePorudzbe(linije));
    rs.zavrsiUcitavanje();
    return rs;
}

RecordSet RedStavke(const RecordSet& red) {
    RecordSet rs = NoveStavke();
    rs.dodajRed(redStavkePorudzbe(red));
    rs.zavrsiUcitavanje();
    return rs;
}

std::optional<double> Raspolozivo(int robId) {
    clsSLG slg;
    slg.NapuniListuZaProveruKolicina_FARM(robId);
    RecordSet& rs = slg.rsJedan;
    // No position differs from a sum of 0: ProveraKolicine refuses the former in any business
    // kind, the latter only through the pharmacy comparison.
    if (!rs.IsOpen() || rs.RecordCount() == 0) return std::nullopt;
    double ukupno = 0;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        ukupno += DajBrojPolja(rs.value(QStringLiteral("Raspolozivo")));
    return ukupno;
}

std::map<int, double> RaspolozivoPorudzbe(int ziporId, bool kolicine) {
    clsSLG slg;
    slg.NapuniListuZaProveruKolicinaPorudzbe(ziporId, kolicine);
    RecordSet& rs = slg.rsJedan;
    std::map<int, double> ukupno;
    if (!rs.IsOpen()) return ukupno;
    const int rob = rs.indeksPolja(QStringLiteral("Rob_Id")),
              raspolozivo = rs.indeksPolja(QStringLiteral("Raspolozivo"));
    // An article with several positions is summed, as a new map entry starts at 0. One without a
    // position gets no entry, so look it up with find; operator[] would add a 0 and hide the
    // difference.
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        ukupno[int(DajBrojPolja(rs.value(rob)))] += DajBrojPolja(rs.value(raspolozivo));
    return ukupno;
}

QString ProveraKolicine(std::optional<double> raspolozivo, bool farmacija, double nova,
                        double stara) {
    if (!raspolozivo) return QStringLiteral("Robe uop{te nema na lageru!");
    // The old quantity is added back because the line already has it. With 5 available and 3 on
    // the line, 8 passes and 9 is refused with 8 as the figure. Outside pharmacy only the missing
    // position is refused.
    if (farmacija && nova > *raspolozivo + stara)
        return QStringLiteral("Trenutna raspolo`iva koli~ina: ") +
               formatiranje::Formatiraj(*raspolozivo + stara, QStringLiteral("##,##0.00"));
    return {};
}

Raspored RasporediPoSerijama(double nova, double stara, double stanje,
                             const std::vector<Serija>& ostale) {
    Raspored r;
    // Not capped at nova, so the result fits only a nova above this sum. For nova 10, stara 2 and
    // stanje 3 the line keeps 5, leaving 5 to place.
    r.kolicina = stanje + stara;
    double ostatak = nova - r.kolicina;
    for (const Serija& sb : ostale) {
        // The tolerance stops floating-point residue from opening a new line for a practically
        // zero quantity.
        if (ostatak <= 1e-9) break;
        if (sb.stanje <= 0) continue;
        // Continuing with 5 to place over balances 4, 0 and 3: the first gives 4, the empty one is
        // skipped, the third gives 1 and nothing is left. With only the first, ostatak would be 1.
        const double k = std::min(sb.stanje, ostatak);
        r.nove.push_back({sb.sbId, k});
        ostatak -= k;
    }
    r.ostatak = ostatak > 1e-9 ? ostatak : 0;
    return r;
}

RecordSet LabeleSelekcije(const Selekcija& sel) {
    RecordSet l = modStampa::NoviRsLabele();
    if (sel.lngPlId > 0) l.dodajRed({1, s("Kupac:"), sel.strPL});
    if (sel.lngRobId > 0) l.dodajRed({1, s("Roba:"), sel.strRob});
    // There is no MoveFirst, so the returned set has to stand on its first row already. Its rows
    // keep their own row numbers and follow the buyer and article labels.
    for (RecordSet p = modStampa::LinijeSelekcije({}, {}, sel.dtOd.date(), sel.dtDo.date());
         p.IsOpen() && !p.Eof(); p.MoveNext())
        l.dodajRed({p.value(s("Rbr")), p.value(s("Labela")), p.value(s("Tekst"))});
    l.zavrsiUcitavanje();
    return l;
}

}  // namespace zorel::PorudzbaLista
