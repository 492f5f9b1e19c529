// The receipts of the fiscal devices and the WINGS files. One loader reads a receipt's header,
// lines and payments; each family composes its files from them.
#include "core/Cp1250.h"
#include "core/Parametri.h"
#include "core/Sat.h"
#include "core/firme/clsKomitent.h"
#include "core/modBaza.h"
#include "core/modBroj.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/DBAccess.h"
#include "data/Poruke.h"
#include "data/Sesija.h"
#include "retail/kasa/Cekanje.h"
#include "retail/kasa/RacunKase.h"
#include "retail/kasa/clsKasa.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "retail/racuni/clsZimPlacanja.h"
#include "sales/stampa/OkvirStampe.h"

#include <QDir>
#include <QSet>
#include <cmath>
#include <vector>

namespace zorel {
namespace {

using kasa::oznaciOdstampan;
using kasa::pocniRacun;
using kasa::RacunKase;
using kasa::sifraKorisnika;
using kasa::StavkaKase;
using kasa::ucitajRacun;

// The HCP re-pricing looks for the first article file at most this often, one per millisecond.
constexpr int kNajviseGledanja = 15000;
// In microseconds, the unit kasa::Sacekaj takes, so 15000 looks add up to at least 15 seconds of
// waiting.
constexpr qint64 kIzmedjuGledanja = 1000;
const QString kKraj = QStringLiteral("\r\n");

QString tekstPolja(const RecordSet& rs, const char* polje) {
    return modStandardneFunkcije::DajTekstPolja(rs.value(QString::fromLatin1(polje))).trimmed();
}
double brojPolja(const RecordSet& rs, const char* polje) {
    return rs.value(QString::fromLatin1(polje)).toDouble();
}

// The price an article was handed over at, for the next price check of this register.
void zapamtiCenu(const StavkaKase& st) {
    // Called only after the article's file was handed over. A price recorded earlier would stand
    // as sent although the device never got it.
    DBAccess().RunSP(QStringLiteral("s_Kase_Poslate_Cene_Upisi"),
                     {parametri::ceo(QStringLiteral("@KasId"), sesija().lngKasId),
                      parametri::ceo(QStringLiteral("@RobId"), st.robId),
                      parametri::broj(QStringLiteral("@Cena"), st.cena),
                      parametri::datum(QStringLiteral("@Datum"), Sat::danas())});
}

QString nazivFirme() {
    return modStandardneFunkcije::DajTekstPolja(
        clsKomitent::deljeni().rsJedno.value(QStringLiteral("Pl_Naziv")));
}

// The name as the devices print it: the device text of its first characters, a space, the code.
QString nazivZaKasu(const StavkaKase& st, int znakova, const QString& sifra) {
    // The name is cut before it is cleaned, so the limit counts characters of the stored name. The
    // max matters because QString::left returns the whole string for a negative count.
    return clsKasa::OcistiZaKasu(st.naziv.left(std::max(znakova, 0))) + u' ' + sifra;
}

// The GALEB tax group by the rate's class: 1, 3 and 4 for the zero, general and special rate
// (0, 18 and 8 per cent when the device was made).
QString poreskaGrupaGaleb(const StavkaKase& st, bool uPdv) {
    // Outside VAT each line gets group 0, whatever its rate.
    return uPdv ? kasa::grupaKlase(st.klasa, "1", "3", "4") : QStringLiteral("0");
}

QString navodnici(const QString& t) { return u'"' + t + u'"'; }

}  // namespace

namespace kasa {

// A line once, whatever its serial numbers.
bool ucitajRacun(int zimId, RacunKase& r) {
    // Read before the lines because clsPorez::Klasa needs it to class each rate. An exception
    // becomes false here, so callers have one way of failing to handle.
    double najvisaPosebna = 0;
    try {
        najvisaPosebna = clsPorez::NajvisaPosebna(modBaza::cnBaza());
    } catch (const std::exception&) {
        return false;
    }
    clsZaglavljeMLPracuna z;
    if (!z.PostaviElementarnaSvojstva(zimId)) return false;
    r.redBr = z.lngRedBr;
    r.vrednost = z.dblVrednost;
    clsStavkeMLPracuna s;
    s.NapuniListu(zimId);
    if (!s.rsLista.IsOpen()) return false;
    // Rows with Sim_Id 7, 7 and 8 give two lines; the first row of an id is the one kept.
    QSet<int> vidjene;
    for (RecordSet& rs = s.rsLista; !rs.Eof(); rs.MoveNext()) {
        if (vidjene.contains(rs.value(QStringLiteral("Sim_Id")).toInt())) continue;
        vidjene.insert(rs.value(QStringLiteral("Sim_Id")).toInt());
        StavkaKase st;
        st.robId = rs.value(QStringLiteral("Rob_Id")).toInt();
        st.sifra = tekstPolja(rs, "Rob_Sifra");
        st.naziv = tekstPolja(rs, "Rob_Naziv");
        st.jm = tekstPolja(rs, "Rob_Jm");
        st.jmOznaka = tekstPolja(rs, "Jm_Oznaka");
        st.barKod = tekstPolja(rs, "Rob_Bar_Kod");
        st.oznaka = tekstPolja(rs, "Por_Fiskalna_Oznaka");
        st.kolicina = brojPolja(rs, "Sim_Kolicina");
        st.cena = brojPolja(rs, "Sim_Prod_Cen");
        st.stopa = brojPolja(rs, "Por_Stopa");
        st.klasa = clsPorez::Klasa(st.stopa, najvisaPosebna);
        // Lines and payments are appended, never cleared, so r must come in empty. After a false
        // return it may be partly filled.
        r.stavke.push_back(st);
    }
    clsZimPlacanja p;
    p.Izlistaj(zimId);
    // Only an unopened list is a failure; a receipt without payments loads with placanja empty.
    if (!p.rsLista.IsOpen()) return false;
    for (RecordSet& rs = p.rsLista; !rs.Eof(); rs.MoveNext())
        r.placanja.emplace_back(rs.value(QStringLiteral("Npl_Id")).toInt(),
                                brojPolja(rs, "Zrp_Iznos"));
    return true;
}

QString grupaKlase(clsPorez::KlasaStope k, const char* nulta, const char* opsta,
                   const char* posebna) {
    switch (k) {
        case clsPorez::KlasaStope::Opsta:
            return QLatin1String(opsta);
        case clsPorez::KlasaStope::Posebna:
            return QLatin1String(posebna);
        // The zero class leaves the switch and shares the final return, which also catches a value
        // outside the enum.
        case clsPorez::KlasaStope::Nulta:
            break;
    }
    return QLatin1String(nulta);
}

bool proveriOznaku(const QString& oznaka, double stopa) {
    // A character the code page lacks does not survive encoding and decoding, so the comparison
    // finds it before it reaches a file.
    if (!oznaka.isEmpty() && Cp1250::dekodiraj(Cp1250::kodiraj(oznaka)) == oznaka) return true;
    // Up to 15 significant digits without trailing zeros, with a decimal comma: 20 is shown as
    // "20" and 10.5 as "10,5".
    Poruke::PrikaziGresku(QStringLiteral("Kasa"),
                          QStringLiteral("Poreska stopa ") +
                              QString::number(stopa, 'g', 15).replace(u'.', u',') +
                              QString::fromUtf8(" % nema fiskalnu oznaku za ovaj uređaj"));
    return false;
}

bool proveriOznake(const RacunKase& r) {
    for (const StavkaKase& st : r.stavke)
        if (!proveriOznaku(st.oznaka, st.stopa)) return false;
    return true;
}

bool oznaciOdstampan(int zimId) {
    clsZaglavljeMLPracuna z;
    if (!z.PostaviElementarnaSvojstva(zimId)) return false;
    z.blnOdstampan = true;
    // Only the receipt's own id coming back from Izmeni counts as saved.
    return z.Izmeni(zimId) == zimId;
}

QString sifraKorisnika() {
    clsKorisnik_BUS k;
    if (!k.Vidi(sesija().lngKorId) || k.rsJedan.Eof()) return QString();
    return modStandardneFunkcije::DajTekstPolja(k.rsJedan.value(QStringLiteral("Kor_Sifra")));
}

bool pocniRacun(std::initializer_list<std::pair<QString, const char*>> folderi, int zimId,
                RacunKase& r) {
    // Folders are emptied in the order given and the first failure ends the start before the
    // receipt is read. With an empty list, as for WINGS, only the loading remains.
    for (const auto& [f, naziv] : folderi)
        if (!isprazni(f, QLatin1String(naziv))) {
            greska();
            return false;
        }
    if (ucitajRacun(zimId, r)) return true;
    greska(QString::fromUtf8("Račun %1 nije pročitan iz baze").arg(zimId));
    return false;
}

}  // namespace kasa

QString clsKasa::BrojZaKasu(double broj, int mesta, int cifara, int ceoNa) {
    // Works on the absolute value and puts the sign back at the end, so floor does not push a
    // negative amount away from zero: -2.5 has the whole part 2, not -3.
    const double a = std::fabs(broj);
    double ceo = std::floor(a);
    const auto decimale = [&](int m) {
        QString d = modBroj::DajDecimale(a, m);
        // "x" means that the fraction rounded up to a whole one. For 3.999 at two places the whole
        // part goes from 3 to 4 and the decimals become "00", which gives "4.00".
        if (d == u"x") {
            ceo += 1;
            d = m == 2 ? QStringLiteral("00") : QStringLiteral("0");
        }
        return d;
    };
    const QString znak = broj < 0 ? QStringLiteral("-") : QString();
    // With ceoNa set, a number whose decimals at that many places are zero is written without a
    // point: a quantity of 2 becomes "2". This test comes before the carry above can change the
    // whole part.
    if (ceoNa > 0) {
        const QString d = modBroj::DajDecimale(a, ceoNa);
        if (d == u"0" || d == u"00") return znak + QString::number(ceo, 'f', 0);
    }
    QString d = decimale(mesta);
    // The digits are cut, not rounded: decimals "3456789" with cifara 2 leave "34".
    if (cifara > 0) d.truncate(cifara);
    return znak + QString::number(ceo, 'f', 0) + u'.' + d;
}

QString clsKasa::BrojArtikla(const QString& sifra) {
    const QString t = sifra.trimmed();
    qsizetype n = 0;
    while (n < t.size() && t[n].isDigit()) ++n;
    // Only the leading digits count, without leading zeros: "00125A" gives "125", "000" gives "0",
    // and "A12", which starts with no digit, gives "0" too.
    if (n == 0) return QStringLiteral("0");
    QString c = t.left(n);
    while (c.size() > 1 && c.startsWith(u'0')) c.remove(0, 1);
    return c;
}

bool clsKasa::jeWings() const { return sesija().strTipKase.toUpper() == u"WINGS"; }

bool clsKasa::predajDeoRacuna(const QString& prefiks, const QString& nastavak, const QString& tekst,
                              bool uvecaj) {
    // The command number moves on only after a successful handover, and only if uvecaj asks for
    // it. With false, the next part goes out while the number is still the same. The wait for the
    // answer has no say in the result.
    if (!Predaj(prefiks, nastavak, tekst)) return false;
    SacekajOdgovor();
    if (uvecaj) UvecajBrojKomande();
    return true;
}

// ---- GALEB

bool clsKasa::METALINK_Odstampaj_Racun(int zimId) {
    const Sesija& s = sesija();
    RacunKase r;
    if (!pocniRacun({{s.strFiskalGalebFrom, "Galeb_From"}, {s.strFiskalTo, "To"}}, zimId, r))
        return false;
    // The order is one ART_ file per line, one PAY_ file, a pause, then one BON_ file, and the
    // first failure stops the rest. A receipt without lines skips all of them, yet the commands
    // below are still given and it is still marked.
    if (!r.stavke.empty()) {
        const bool uPdv = stampaIR::FirmaUPDV();
        clsStavkeMLPracuna provera;
        bool predato = true;
        // The price check goes into the text before zapamtiCenu runs, so it is made before this
        // receipt's price is recorded. The unit KOM writes N in its field and any other unit D.
        for (const StavkaKase& st : r.stavke) {
            const QString art =
                st.sifra + QStringLiteral(",,1,") + poreskaGrupaGaleb(st, uPdv) + u',' +
                navodnici(nazivZaKasu(st, 26, st.sifra)) + u',' + u',' + BrojZaKasu(st.cena, 7) +
                QStringLiteral(",0.00,N,") +
                (st.jm.toUpper() == u"KOM" ? QStringLiteral("N") : QStringLiteral("D")) +
                QStringLiteral(",N,,") +
                (provera.DaLiJeBiloPromeneCene(st.robId, st.cena) ? u'P' : u'N');
            predato = predajDeoRacuna(QStringLiteral("ART_"), QStringLiteral(".csv"), art, true);
            // Articles already handed over keep their recorded prices; only the remaining ones are
            // left out.
            if (!predato) break;
            zapamtiCenu(st);
        }
        if (predato) {
            // Types 1 and 2 share the first field, 3 and 4 have their own. Payments of 100 for
            // type 1, 50 for type 2 and 30 for type 4 give the amounts 150, 0 and 30. Without
            // payments an empty text is still handed over.
            QString pay;
            if (!r.placanja.empty())
                pay = BrojZaKasu(r.iznos(1) + r.iznos(2), 7) + u',' + BrojZaKasu(r.iznos(3), 7) +
                      u',' + BrojZaKasu(r.iznos(4), 7) + kKraj;
            predato = predajDeoRacuna(QStringLiteral("PAY_"), QStringLiteral(".csv"), pay, false);
        }
        if (predato) {
            // Seconds to microseconds. The cast widens the value before multiplying, since a
            // 32-bit product would overflow from 2148 seconds on.
            kasa::Sacekaj(qint64(s.lngFiskalSekundi) * 1000000);
            const QString korisnik = sifraKorisnika();
            // Only lines with a positive quantity are sold here, although the article files above
            // went out for all of them. The user's code is read once and left empty in each row
            // when it cannot be read.
            QString bon;
            for (const StavkaKase& st : r.stavke)
                if (st.kolicina > 0)
                    bon += st.sifra + u',' + BrojZaKasu(st.kolicina, 7, 0, 7) + u',' +
                           BrojZaKasu(st.cena, 7, 2) + QStringLiteral(",0.00,") + korisnik + kKraj;
            predato = predajDeoRacuna(QStringLiteral("BON_"), QStringLiteral(".csv"), bon, true);
        }
        if (!predato) {
            kasa::greska();
            return false;
        }
    }
    NapraviCmdFajl(QStringLiteral("10"), QStringLiteral("Hvala!"), false);
    // Marked between the commands, with the result kept aside: the last two commands are given
    // either way, and the return value tells only whether the marking was saved.
    const bool oznacen = oznaciOdstampan(zimId);
    NapraviCmdFajl(QStringLiteral("10"), OcistiZaKasu(nazivFirme()), false);
    NapraviCmdFajl(QStringLiteral("20"), QStringLiteral("Dobar dan"), false);
    return oznacen;
}

// ---- EPSON

void clsKasa::EPSON_NapraviFiFajl(const QString& strKomanda, const QString& strTekst,
                                  const QString& strSufiks) {
    // The suffix stands before the extension, so "a" makes the ending "a.txt".
    predajKomandu(QStringLiteral("fi"), strSufiks + QStringLiteral(".txt"),
                  strKomanda + strTekst + kKraj);
}

bool clsKasa::EPSON_Odstampaj_Racun(int zimId) {
    const Sesija& s = sesija();
    const int w = s.lngSirinaFiskalnogIsecka;
    RacunKase r;
    if (!pocniRacun({{s.strFiskalFrom, "From"}, {s.strFiskalTo, "To"}}, zimId, r)) return false;
    // Checked whether or not the firm is in VAT, because the article rows below always carry the
    // label.
    if (!kasa::proveriOznake(r)) return false;
    // The article file's name field is the receipt width, six of it the code.
    if (w < 6 && !r.stavke.empty()) {
        kasa::greska();
        return false;
    }
    if (!r.stavke.empty()) {
        using modStandardneFunkcije::DopuniTekst;
        const QString razmak = QStringLiteral(" ");
        clsStavkeMLPracuna provera;
        QString dat;
        // Each row has fixed columns: code 6, label 2, price 12, name w, unit 3, the letter P and
        // the price-change digit. The name column adds up as w - 6 characters, a space and a code
        // padded to 5: for a width of 38 that is 32 + 1 + 5.
        for (const StavkaKase& st : r.stavke)
            dat += DopuniTekst(BrojArtikla(st.sifra), 6, razmak, true) +
                   DopuniTekst(st.oznaka, 2, QStringLiteral("0"), false) +
                   DopuniTekst(BrojZaKasu(st.cena, 2), 12, razmak, true) +
                   DopuniTekst(nazivZaKasu(st, w - 6, DopuniTekst(st.sifra, 5, razmak, true)), w,
                               razmak, true) +
                   DopuniTekst(st.jmOznaka, 3, razmak, true) + u'P' +
                   (provera.DaLiJeBiloPromeneCene(st.robId, st.cena) ? u'1' : u'0') + kKraj;
        // The command number is held through the article file, the receipt file and the closing
        // command, and raised once after all three.
        bool predato = predajDeoRacuna(QStringLiteral("DAT_"), QStringLiteral(".txt"), dat, false);
        if (predato) {
            // Recorded as soon as the article file is accepted, so the prices stay recorded even
            // if the receipt file then fails.
            for (const StavkaKase& st : r.stavke) zapamtiCenu(st);
            QString fi = QStringLiteral("0481;0000,0") + kKraj;
            // Code "00125" with quantity 2 starts the row as "052S+125*2#". Lines with a zero or
            // negative quantity are left out.
            for (const StavkaKase& st : r.stavke)
                if (st.kolicina > 0)
                    fi += QStringLiteral("052S+") + BrojArtikla(st.sifra) + u'*' +
                          BrojZaKasu(st.kolicina, 3, 0, 3) + u'#' + BrojZaKasu(st.cena, 2, 2) +
                          kKraj;
            // Each payment row keeps its own line, with no summing by type. Type 3 is written as
            // D, 4 as P and any other as C; zero and negative amounts are skipped.
            for (const auto& [npl, iznos] : r.placanja)
                if (iznos > 0)
                    fi += QStringLiteral("053") +
                          (npl == 3   ? QStringLiteral("D")
                           : npl == 4 ? QStringLiteral("P")
                                      : QStringLiteral("C")) +
                          BrojZaKasu(iznos, 2) + kKraj;
            predato = predajDeoRacuna(QStringLiteral("fi"), QStringLiteral(".txt"), fi, false);
        }
        if (predato)
            predato = predajKomandu(QStringLiteral("fi"), QStringLiteral("a.txt"),
                                    QStringLiteral("056") + kKraj);
        else
            kasa::greska();
        if (!predato) return false;
        UvecajBrojKomande();
    }
    EPSON_NapraviCmdFajl(QStringLiteral("002"), QStringLiteral("Hvala!"));
    const bool oznacen = oznaciOdstampan(zimId);
    // The firm's name is cut to 20 characters after cleaning, so the limit holds for the text
    // actually sent.
    EPSON_NapraviCmdFajl(QStringLiteral("002"), OcistiZaKasu(nazivFirme()).left(20));
    EPSON_NapraviCmdFajl(QStringLiteral("003"), QStringLiteral("Dobar dan"));
    return oznacen;
}

// ---- HCP

bool clsKasa::HCP_Odstampaj_Racun(int zimId) {
    const Sesija& s = sesija();
    RacunKase r;
    if (!pocniRacun({{s.strFiskalTo, "To"}, {s.strFiskalFrom, "From"}}, zimId, r)) return false;
    const bool uPdv = stampaIR::FirmaUPDV();
    // Labels matter only in VAT; otherwise the oznaka lambda below writes "0" for every article.
    if (uPdv && !kasa::proveriOznake(r)) return false;
    // The number is raised before the first file and again after ART_. Starting from 10 in steps
    // of one, ART_ goes out at 11 and both BON_ and PAY_ at 12.
    UvecajBrojKomande();
    if (!r.stavke.empty()) {
        const auto oznaka = [&](const QString& o) { return uPdv ? o : QStringLiteral("0"); };
        QString art, bon;
        for (const StavkaKase& st : r.stavke) {
            art += QStringLiteral("\"ID\",") +
                   navodnici(st.barKod.isEmpty() ? QStringLiteral("-1") : st.barKod) + u',' +
                   navodnici(st.sifra) + u',' + navodnici(oznaka(st.oznaka)) + u',' +
                   navodnici(nazivZaKasu(st, 26, st.sifra)) + QStringLiteral(",\"1\",") +
                   navodnici(BrojZaKasu(st.cena, 7)) +
                   QStringLiteral(",,\"0\",\"N\",\"N\",\"N\",\"N\"") + kKraj;
            // A return is written as a positive quantity at a negative price: -2 at 50 becomes 2
            // at -50. A zero quantity gets no receipt row, though its article row is still sent.
            if (st.kolicina != 0)
                bon += navodnici(BrojArtikla(st.sifra)) + u',' +
                       navodnici(BrojZaKasu(std::fabs(st.kolicina), 7, 0, 7)) + u',' +
                       navodnici(BrojZaKasu(st.kolicina < 0 ? -st.cena : st.cena, 7, 2, 7)) +
                       QStringLiteral(",,") + kKraj;
        }
        const auto iznos = [&](double x) { return navodnici(BrojZaKasu(x, 7, 0, 7)); };
        // The order differs from GALEB: type 4 first, then 3, then 1 and 2 together.
        const QString pay =
            iznos(r.iznos(4)) + u',' + iznos(r.iznos(3)) + u',' + iznos(r.iznos(1) + r.iznos(2));
        // The && stops at the first part that fails. Only ART_ waits for an answer; BON_ and PAY_
        // are handed over directly, one after the other.
        bool predato = predajDeoRacuna(QStringLiteral("ART_"), QStringLiteral(".DAT"), art, true) &&
                       Predaj(QStringLiteral("BON_"), QStringLiteral(".DAT"), bon) &&
                       Predaj(QStringLiteral("PAY_"), QStringLiteral(".DAT"), pay);
        if (predato) {
            clsStavkeMLPracuna promene;
            // Articles with changed prices for this receipt go out in a second article file, at
            // Slg_Prod_Cen and with "P" in the last field where the first file has "N". Without
            // such rows no second file is made.
            promene.NapuniListuPromenjenihCena(zimId);
            RecordSet& rs = promene.rsPromenjeneCene;
            if (rs.IsOpen() && !rs.Eof()) {
                // The device takes the first article file before the second one comes.
                const QDir to(s.strFiskalTo);
                for (int gledanja = 0;
                     !to.entryList({QStringLiteral("ART_*")}, QDir::Files).isEmpty();) {
                    // When the looks run out the loop just ends, and the second file is handed
                    // over even if the first one is still there.
                    if (++gledanja > kNajviseGledanja) break;
                    kasa::Sacekaj(kIzmedjuGledanja);
                }
                QString cene;
                for (; !rs.Eof(); rs.MoveNext()) {
                    StavkaKase st;
                    st.naziv = tekstPolja(rs, "Rob_Naziv");
                    st.sifra = tekstPolja(rs, "Rob_Sifra");
                    cene += QStringLiteral("\"ID\",") + navodnici(tekstPolja(rs, "Rob_Bar_Kod")) +
                            u',' + navodnici(st.sifra) + u',' +
                            navodnici(oznaka(tekstPolja(rs, "Por_Fiskalna_Oznaka"))) + u',' +
                            navodnici(nazivZaKasu(st, 26, st.sifra)) + QStringLiteral(",\"1\",") +
                            navodnici(BrojZaKasu(brojPolja(rs, "Slg_Prod_Cen"), 7)) +
                            QStringLiteral(",\"0\",\"N\",\"N\",\"N\",\"P\"") + kKraj;
                }
                predato =
                    predajDeoRacuna(QStringLiteral("ART_"), QStringLiteral(".DAT"), cene, true);
            }
        }
        if (!predato) {
            kasa::greska();
            return false;
        }
        UvecajBrojKomande();
    }
    // Also reached by a receipt without lines, which is then marked although no file was made for
    // it.
    return oznaciOdstampan(zimId);
}

// ---- WINGS

bool clsKasa::upisiWings(const QString& ime, const QString& tekst) const {
    const QString temp = sesija().strFiskalTemp;
    // The folder is checked first, so nothing is written when Temp is missing.
    return kasa::postoji(temp, QStringLiteral("Temp")) && UpisiFajl(Putanja(temp, ime), tekst);
}

bool clsKasa::Wings_Fiskalni_Isecak(int zimId) {
    if (!jeWings()) return false;
    RacunKase r;
    if (!pocniRacun({}, zimId, r)) return false;
    // Zero payments go before the emptiness test, so a receipt whose payments are all zero is
    // refused like one with none. That refusal returns false without a message.
    std::erase_if(r.placanja, [](const auto& p) { return p.second == 0; });
    if (r.stavke.empty() || r.placanja.empty()) return false;
    // A width of 0 counts as not set and becomes 7. Here the width limits the name alone, not name
    // and code together as for EPSON: "Mleko 1L" with code 105 goes out as "Mleko 1 105".
    const int w = sesija().lngSirinaFiskalnogIsecka == 0 ? 7 : sesija().lngSirinaFiskalnogIsecka;
    const bool uPdv = stampaIR::FirmaUPDV();
    if (uPdv && !kasa::proveriOznake(r)) return false;
    const QChar tab(u'\t');
    QString t = QStringLiteral("#OPERATER") + kKraj + QStringLiteral("0001\t0000\t") +
                sesija().strKorisnickoIme + kKraj + QStringLiteral("#FISKALNI_ISECAK") + kKraj;
    // Every line is written, whatever the sign of its quantity. Quantities keep at most three
    // decimals and prices two, cut rather than rounded, and whole values have no point.
    for (const StavkaKase& st : r.stavke)
        t += st.sifra + tab + nazivZaKasu(st, w, st.sifra) + tab + OcistiZaKasu(st.jm) + tab +
             BrojZaKasu(st.kolicina, 7, 3, 3) + tab + BrojZaKasu(st.cena, 7, 2, 2) + tab +
             (uPdv ? st.oznaka : QStringLiteral("0")) + kKraj;
    t += QStringLiteral("#PLACANJE") + kKraj;
    // Type 3 is written as card, 4 as cash and any other type as cheques, one row per payment.
    for (const auto& [npl, iznos] : r.placanja)
        t += (npl == 3   ? QStringLiteral("KARTICA")
              : npl == 4 ? QStringLiteral("GOTOVINA")
                         : QStringLiteral("CEKOVI")) +
             tab + BrojZaKasu(iznos, 7, 2, 2) + tab + kKraj;
    // The file is named by the receipt's ordinal, not its id: ordinal 57 makes Racun_57.wng. The
    // receipt is not marked printed here, unlike with the other devices.
    if (!upisiWings(QStringLiteral("Racun_") + QString::number(r.redBr) + QStringLiteral(".wng"),
                    t)) {
        kasa::greska();
        return false;
    }
    return true;
}

bool clsKasa::wingsIzvestaj(const QString& ime, const QString& tekst) {
    // The type is tested before writing, so a register of another type gets the error and no file.
    if (jeWings() && upisiWings(ime, tekst)) return true;
    kasa::greska();
    return false;
}

void clsKasa::Wings_PresekStanja() {
    wingsIzvestaj(QStringLiteral("PresekStanja.wng"), QStringLiteral("#X_IZVESTAJ"));
}

void clsKasa::Wings_ZatvaranjeDana() {
    wingsIzvestaj(QStringLiteral("ZatvaranjeDana.wng"), QStringLiteral("#Z_IZVESTAJ"));
}

bool clsKasa::Wings_Depozit(const QString& strDepozit) {
    // Only the exact text "0" leaves the amount empty; "0.00" is written as it is.
    return wingsIzvestaj(
        QStringLiteral("Depozit.wng"),
        QStringLiteral("#NOVAC") + kKraj + (strDepozit == u"0" ? QString() : strDepozit));
}

void clsKasa::Wings_Displej(const QString& strTekst) {
    wingsIzvestaj(QStringLiteral("Displej.wng"), QStringLiteral("#DISPLEJ") + kKraj + strTekst);
}

void clsKasa::Wings_PeriodicniPregled(const kasa::Period& p) {
    // The type comes before the confirmation, so another register gets the error whatever the
    // period holds. On WINGS an unconfirmed period ends quietly, without a file or a message.
    if (!jeWings()) {
        kasa::greska();
        return;
    }
    if (p.potvrdjen)
        wingsIzvestaj(QStringLiteral("PeriodicniPregled.wng"),
                      QStringLiteral("#PERIODICNI_IZVESTAJ") + kKraj +
                          period(p, u'\t', QStringLiteral("dd.MM.yy")));
}

}  // namespace zorel
