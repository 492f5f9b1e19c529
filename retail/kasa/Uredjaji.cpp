// The BMCP32, SC, Kolibri and EURO families over the shared hand-off and receipt loader, and
// the register's cash movements and device article codes.
#include "core/Parametri.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modBroj.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/Poruke.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "retail/kasa/Cekanje.h"
#include "retail/kasa/RacunKase.h"
#include "retail/kasa/clsKasa.h"
#include "sales/stampa/OkvirStampe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cmath>
#include <map>

namespace zorel {
namespace {

// Ends the records and command lines of the device files in this file. It is written out in full,
// so it does not depend on how a file is opened.
const QString kKrajReda = QStringLiteral("\r\n");
// The record filler of the SC input files.
const QString kScPunjenje = QStringLiteral(",______,_,__;");
// The EURO transfer looks for its end file once per millisecond.
constexpr qint64 kKorakPrenosa = 1000;

// The whole part and the decimal digits of DajDecimale to `mesta` places, the carry taken.
std::pair<QString, QString> delovi(double broj, int mesta) {
    // The sign is dropped here, so a caller that needs it must write it. The Kolibri receipt puts
    // a minus before the price by itself, and pads the decimals to their full width.
    const QString t = clsKasa::BrojZaKasu(std::fabs(broj), mesta);
    const qsizetype tacka = t.indexOf(u'.');
    return {t.left(tacka), t.mid(tacka + 1)};
}

// Hundredths as the EURO files take them: the whole part, the first two characters of the
// decimals followed by "00" (12.5 is 1250), with `izmedju` between the two.
QString stotiniEuro(double broj, const QString& izmedju = QString()) {
    // The decimals are cut, not rounded: 12.349 gives 12 and 34, so 1234, or 12.34 when the
    // separator is a dot. The added zeros matter when there are fewer than two decimals.
    const auto [ceo, dec] = delovi(broj, 7);
    return ceo + izmedju + QString(dec + QStringLiteral("00")).left(2);
}

// The name in plain ASCII letters, "dj" and "Dj" for the D with stroke.
QString asciiNaziv(const QString& naziv) {
    // The conversion leaves the accented letters on the places of brackets and similar signs; the
    // steps below turn those signs into plain letters.
    QString t = modFont::WinUYu(modFont::UnicodeUWin(naziv));
    // The two D signs become two letters each, so they cannot go through the table, which swaps
    // one character for one.
    t.replace(u'|', QStringLiteral("dj"));
    t.replace(u'\\', QStringLiteral("Dj"));
    static const struct {
        char16_t od;
        char16_t u;
    } kSlova[] = {{u'{', u's'}, {u'[', u'S'}, {u'}', u'c'}, {u'~', u'c'},
                  {u']', u'C'}, {u'^', u'C'}, {u'`', u'z'}, {u'@', u'Z'}};
    for (const auto& z : kSlova) t.replace(QChar(z.od), QChar(z.u));
    return t;
}

// The fiscal label and the rate of a tax rate, read once per rate.
class OznakePoreza {
  public:
    // Gives an empty label when the rate is not found.
    QString oznaka(int porId) { return procitaj(porId).first; }
    // The label the family writes; false (after the refusal's message) when it is none.
    bool proveri(int porId) {
        const auto& [o, stopa] = procitaj(porId);
        return kasa::proveriOznaku(o, stopa);
    }

  private:
    // A returned reference stays good while other rates are added, because std::map does not move
    // its elements on insertion.
    const std::pair<QString, double>& procitaj(int porId) {
        const auto i = oznake_.find(porId);
        if (i != oznake_.end()) return i->second;
        clsPorez p;
        const bool ima = p.PostaviSvojstva(porId);
        // A rate that was not found is kept too, with an empty label and rate 0, so it is not
        // looked up again.
        return oznake_[porId] = {ima ? p.strFiskalnaOznaka.trimmed() : QString(),
                                 ima ? p.dblStopa : 0};
    }

    // Lives as long as the object. The article file makes a new object per call, so a changed
    // label is seen in the next file.
    std::map<int, std::pair<QString, double>> oznake_;
};

QString poljeTeksta(const RecordSet& rs, const char* polje) {
    return modStandardneFunkcije::DajTekstPolja(rs.value(QString::fromLatin1(polje))).trimmed();
}

}  // namespace

// ---- cash in and out, device article codes

int clsKasa::Dodaj(const QDate& dtDatum, double dblUplata, double dblIsplata) {
    try {
        // The cash movement is booked for the session's user on the given day; in and out are
        // separate amounts of one call.
        return DBAccess().RunSPReturnInteger(
            QStringLiteral("s_Kasa_Dodaj"),
            {parametri::ceo(QStringLiteral("@KomId"), sesija().lngKomId),
             parametri::datum(QStringLiteral("@Datum"), dtDatum),
             parametri::broj(QStringLiteral("@Uplata"), dblUplata),
             parametri::broj(QStringLiteral("@Isplata"), dblIsplata)});
    } catch (const std::exception& e) {
        Poruke::PrijaviGresku(e, QStringLiteral("BUS.Kasa"), QStringLiteral("Dodaj"));
        // Zero stands for failure, after the error has been reported.
        return 0;
    }
}

double clsKasa::Stanje(const QDate& dtDatum) {
    try {
        return DBAccess().RunSPReturnDouble(QStringLiteral("s_Kasa_Stanje"),
                                            {parametri::datum(QStringLiteral("@Datum"), dtDatum)});
    } catch (const std::exception&) {
        // A failed read gives 0 with no message, so the caller cannot tell it from a balance of 0.
        return 0;
    }
}

QString clsKasa::NadjiSifruNaKasi(const QString& strRobSifra) {
    // The lookup is by the session's register and the article code together. Nothing is caught
    // here, so a database exception goes on to the caller of the receipt.
    return DBAccess()
        .RunSPReturnString(
            QStringLiteral("s_Sifre_Na_Kasi_Nadji"),
            {parametri::ceo(QStringLiteral("@KasId"), sesija().lngKasId),
             parametri::tekst(QStringLiteral("@RobSifra"), 5, strRobSifra.trimmed())})
        .trimmed();
}

// ---- BMCP32

bool clsKasa::BMCP32_NapraviCmdFajl(const QString& strKomanda, const QString& strTekst,
                                    bool /*blnDrugiParametarNijeTekst*/) {
    // Without text the file holds the bare command and no line end, as "20". With text it is the
    // command, a semicolon, the text and a line end. The third parameter has no effect.
    return predajKomandu(
        QStringLiteral("cmd"), QStringLiteral(".txt"),
        strTekst.isEmpty() ? strKomanda : strKomanda + u';' + strTekst + kKrajReda);
}

bool clsKasa::BMCP32_Dnevni_Izvestaj() {
    // The result of the hand-off is not passed on: this report and the ones below return true in
    // either case.
    BMCP32_NapraviCmdFajl(QStringLiteral("10"), QString());
    return true;
}

bool clsKasa::BMCP32_Presek_Stanja() {
    BMCP32_NapraviCmdFajl(QStringLiteral("20"), QString());
    return true;
}

bool clsKasa::BMCP32_Dnevni_Promet() {
    BMCP32_NapraviCmdFajl(QStringLiteral("200"), QString());
    return true;
}

bool clsKasa::BMCP32_Zatvaranje_Dana() {
    zatvoriDan();
    return true;
}

bool clsKasa::BMCP32_PeriodicniPregled(const kasa::Period& p) {
    // The command's text is the period and a line end, so it goes as the whole file.
    predajKomandu(QStringLiteral("cmd"), QStringLiteral(".txt"),
                  QStringLiteral("40;") + period(p, u';', QStringLiteral("dd/MM/yy")) + kKrajReda);
    return true;
}

void clsKasa::BMCP32_Automatsko_Zatvaranje() {
    // Has a file name of its own, cmdZatvaranje, so it is kept apart from the ordinary cmd file.
    predajKomandu(QStringLiteral("cmdZatvaranje"), QStringLiteral(".txt"),
                  QStringLiteral("80") + kKrajReda);
}

void clsKasa::BMCP32_BrisiArtikle() {
    // The device's file goes first. If it is not handed over, the method stops and the stored
    // codes of the register stay as they were.
    if (!predajKomandu(QStringLiteral("artbrisi"), QStringLiteral(".txt"),
                       QStringLiteral("2;1000") + kKrajReda))
        return;
    try {
        // Only the rows of the session's register go; other registers keep their codes.
        Sql::izvrsi(modBaza::cnBaza(),
                    QStringLiteral("DELETE FROM Sifre_Na_Kasi WHERE Kas_Id = :k"),
                    {{QStringLiteral("k"), sesija().lngKasId}});
    } catch (const std::exception&) {
        kasa::greska();
    }
}

QString clsKasa::BMCP32_Iznos(double iznos) {
    const QString t = BrojZaKasu(iznos, 7, 0, 7);
    const qsizetype tacka = t.indexOf(u'.');
    // With fewer than two decimals the amount is returned unchanged, so 12 and 12.5 are not
    // raised.
    if (tacka < 0 || t.size() - tacka - 1 < 2) return t;
    const QString ceo = t.left(tacka);
    const int zadnje = t.right(2).toInt();
    // 99 hundredths carry into the whole part: 12.99 becomes 13, written without decimals.
    if (zadnje == 99) {
        const double c = ceo.toDouble();
        // The sign is also looked for in the text, because the whole part of -0.99 is "-0", which
        // is not below zero as a number. With the check it becomes -1 and not 1.
        return QString::number(c < 0 || ceo.startsWith(u'-') ? c - 1 : c + 1, 'f', 0);
    }
    // Padded to two digits, so that 12.04 becomes 12.05 and not 12.5.
    return ceo + u'.' + QStringLiteral("%1").arg(zadnje + 1, 2, 10, QLatin1Char('0'));
}

bool clsKasa::BMCP32_Odstampaj_Racun(int zimId) {
    const Sesija& s = sesija();
    kasa::RacunKase r;
    if (!kasa::pocniRacun({{s.strFiskalTo, "To"}, {s.strFiskalFrom, "From"}}, zimId, r))
        return false;
    const bool uPdv = stampaIR::FirmaUPDV();
    // Every rate is of a class (zero, general, special), so each line writes its own rate's
    // label: none is left for the previous line's.
    if (uPdv && !kasa::proveriOznake(r)) return false;
    // The number moves on before anything is written, also for a receipt without lines.
    UvecajBrojKomande();
    if (!r.stavke.empty()) {
        QString t;
        for (const kasa::StavkaKase& st : r.stavke) {
            // A line with no quantity is left out of the file.
            if (st.kolicina == 0) continue;
            QString naziv = st.naziv;
            naziv.remove(QChar(u'\u0110'));
            // The semicolon separates the fields, so one inside a name would shift the fields
            // after it.
            naziv.remove(u';');
            // The fields are the register's own article code, name, tax label, price and quantity.
            // A return carries its sign on the price: -2 pieces at 50 are written as price -50 and
            // quantity 2. A firm outside VAT writes 0 as the label.
            t += NadjiSifruNaKasi(st.sifra) + u';' + naziv + u';' +
                 (uPdv ? st.oznaka : QStringLiteral("0")) + u';' +
                 BrojZaKasu(st.kolicina < 0 ? -st.cena : st.cena, 7, 2, 7) + u';' +
                 BrojZaKasu(std::fabs(st.kolicina), 7, 0, 7) + kKrajReda;
        }
        // An empty line parts the articles from the payments.
        t += kKrajReda;
        // Payment types 1 and 2 are added into one C line; type 4 goes as G and type 3 as K. An
        // amount of zero writes no line. The others pass through BMCP32_Iznos, so 12.34 is written
        // as 12.35.
        for (const auto& [oznaka, iznos] :
             {std::pair{"G;", r.iznos(4)}, std::pair{"C;", r.iznos(1) + r.iznos(2)},
              std::pair{"K;", r.iznos(3)}})
            if (iznos != 0) t += QLatin1String(oznaka) + BMCP32_Iznos(iznos) + kKrajReda;
        // Leaving here skips the marking below, so a receipt that was not handed over does not
        // count as printed.
        if (!predajKomandu(QStringLiteral("Racun"), QStringLiteral(".txt"), t)) return false;
    }
    return oznaciOdstampan(zimId);
}

// ---- SC

bool clsKasa::SC_NapraviCmdFajl(const QString& strKomanda, const QString& strParametar1,
                                const QString& strParametar2, const QString& /*strParametar3*/) {
    const Sesija& s = sesija();
    if (!kasa::postavljen(s.strFiskalTo, QStringLiteral("To"))) {
        kasa::greska();
        return false;
    }
    // The wait has to come before the folders are emptied, or a file the device has not yet taken
    // would be deleted.
    if (!sacekajPreuzimanje()) {
        kasa::greska(QStringLiteral("Kasa jo{ nije preuzela prethodni fajl."));
        return false;
    }
    if (!kasa::isprazni(s.strFiskalTo, QStringLiteral("To")) ||
        !kasa::isprazni(s.strFiskalFrom, QStringLiteral("From")) ||
        !kasa::isprazni(s.strFiskalTemp, QStringLiteral("Temp"))) {
        kasa::greska();
        return false;
    }
    // One id for the record and the file's name.
    const QString n = DajBrojKomande();
    // With number 7 the command X gives "X,7,______,_,__;" and the command O with ALL gives
    // "O,7,______,_,__;ALL". A second parameter follows after one more semicolon.
    QString t = strKomanda + u',' + n + kScPunjenje + strParametar1;
    if (!strParametar2.isEmpty()) t += u';' + strParametar2;
    if (!PredajKao(QStringLiteral("CMD_") + n + QStringLiteral(".inp"), t)) {
        kasa::greska();
        return false;
    }
    // Moves on only after the file was handed over, so a failed command leaves its number for the
    // next try.
    UvecajBrojKomande();
    return true;
}

bool clsKasa::SC_Presek_Stanja() {
    // As with the BMCP32 reports, the result is not passed on, here and in the reports below.
    SC_NapraviCmdFajl(QStringLiteral("X"));
    return true;
}

bool clsKasa::SC_Zatvaranje_Dana() {
    SC_NapraviCmdFajl(QStringLiteral("Z"));
    return true;
}

bool clsKasa::SC_BrisiSvuRobu() {
    SC_NapraviCmdFajl(QStringLiteral("O"), QStringLiteral("ALL"));
    return true;
}

bool clsKasa::SC_DnevniPregled() {
    // A daily review is the periodic one with the same day as its start and end.
    const QString dan = DanZaKasu(Sat::danas());
    SC_NapraviCmdFajl(QStringLiteral("V"), QStringLiteral("O"), dan + u',' + dan);
    return true;
}

bool clsKasa::SC_PeriodicniPregled(const kasa::Period& p) {
    SC_NapraviCmdFajl(QStringLiteral("V"), QStringLiteral("O"), period(p, u','));
    return true;
}

// The direction goes in the first parameter and the amount without its sign in the second: 500 is
// sent as 0 and 500, -500 as 1 and 500. An amount of zero takes the same branch as a negative one.
// Unlike the reports, it returns the result of the hand-off.
bool clsKasa::SC_Depozit(double dblIznos) {
    return SC_NapraviCmdFajl(QStringLiteral("I"),
                             dblIznos > 0 ? QStringLiteral("0") : QStringLiteral("1"),
                             BrojZaKasu(std::fabs(dblIznos), 7));
}

// Writes one U record per article: the articles of the given receipt, or, when zimId is 0, the
// articles shown on the register. Nothing is handed over unless the reading and all the labels
// succeed.
bool clsKasa::SC_NapraviArtFajl(int zimId) {
    const int w = sesija().lngSirinaFiskalnogIsecka;
    const bool uPdv = stampaIR::FirmaUPDV();
    // Taken once, so the records and the file's name carry the same number.
    const QString c = QString::number(lngBrojKomande);
    OznakePoreza oznake;
    QString t;
    bool oznaceno = true;
    const auto artikal = [&](const QString& sifra, const QString& naziv, double cena, int porId) {
        // After the first refused label the others are not checked, so the user gets one message
        // and not one per article. The text is still built, but it is dropped below.
        if (uPdv && oznaceno) oznaceno = oznake.proveri(porId);
        // Only the name is cut to the receipt's width; the code is added after the cut, so it is
        // kept whole.
        t += QStringLiteral("U,") + c + kScPunjenje + OcistiZaKasu(naziv.left(w) + sifra, u';') +
             u';' + BrojZaKasu(cena, 7, 2, 2) + QStringLiteral(";10000;1;1;") +
             (uPdv ? oznake.oznaka(porId) : QStringLiteral("0")) + QStringLiteral(";0;") +
             OcistiZaKasu(sifra, u';') + u';' + kKrajReda;
    };
    bool procitano = true;
    if (zimId != 0) {
        kasa::RacunKase r;
        procitano = kasa::ucitajRacun(zimId, r);
        for (const kasa::StavkaKase& st : r.stavke) {
            clsRoba roba;
            // Each article is read again from the master data, so the name, price and tax rate are
            // the current retail ones and not those of the receipt line.
            if (!roba.PostaviSvojstvaZaMaloprodaju(st.robId)) {
                procitano = false;
                break;
            }
            artikal(roba.strSifra.trimmed(), roba.strNaziv.trimmed(), roba.dblCena, roba.lngPorId);
        }
    } else {
        clsRoba roba;
        UslovRobe u;
        u.prikazNaKasi = true;
        roba.NapuniListu(u);
        // Tested before the loop, which must not walk a record set that failed to open.
        procitano = roba.rsLista.IsOpen();
        for (RecordSet& rs = roba.rsLista; procitano && !rs.Eof(); rs.MoveNext())
            artikal(poljeTeksta(rs, "Rob_Sifra"), poljeTeksta(rs, "Rob_NAZIV"),
                    rs.value(QStringLiteral("Rob_Cena")).toDouble(),
                    rs.value(QStringLiteral("Por_Id")).toInt());
    }
    if (!procitano) {
        kasa::greska();
        return false;
    }
    // No message here, because the refused label has already shown its own.
    if (!oznaceno) return false;
    if (!PredajKao(QStringLiteral("ART_") + c + QStringLiteral(".inp"), t)) {
        kasa::greska();
        return false;
    }
    UvecajBrojKomande();
    return true;
}

bool clsKasa::SC_Odstampaj_Racun(int zimId) {
    // The receipt's number stays within 1 to 99: after 99 comes 1. The member itself is reset, so
    // the later increase goes on from there.
    if (lngBrojKomande > 99) lngBrojKomande = 1;
    const QString rb = QString::number(lngBrojKomande);
    kasa::RacunKase r;
    if (!kasa::ucitajRacun(zimId, r)) {
        kasa::greska();
        return false;
    }
    // Must come before the next check, so that a receipt whose payments are all zero counts as one
    // without payment.
    std::erase_if(r.placanja, [](const auto& p) { return p.second == 0; });
    // Such a receipt is refused without a message.
    if (r.stavke.empty() || r.placanja.empty()) return false;
    if (!kasa::proveriOznake(r)) return false;
    const int w = sesija().lngSirinaFiskalnogIsecka;
    QString t;
    for (const kasa::StavkaKase& st : r.stavke)
        t += QStringLiteral("S,") + rb + kScPunjenje +
             OcistiZaKasu(st.naziv.left(w) + st.sifra, u';') + u';' + BrojZaKasu(st.cena, 7, 2, 2) +
             u';' + BrojZaKasu(st.kolicina, 7, 3, 3) + QStringLiteral(";1;1;") + st.oznaka +
             QStringLiteral(";0;") + OcistiZaKasu(st.sifra, u';') + u';' + kKrajReda;
    // Rounded to hundredths like each payment below, so the two can be compared for equality
    // without a tiny floating point difference deciding.
    const double ukupno = std::round(r.vrednost * 100) / 100;
    for (const auto& [npl, iznos] : r.placanja) {
        // Payment type 3 is written as 1, type 4 as 0 and the others as 2.
        t += QStringLiteral("T,") + rb + kScPunjenje +
             (npl == 3   ? QStringLiteral("1")
              : npl == 4 ? QStringLiteral("0")
                         : QStringLiteral("2")) +
             u';';
        // A payment equal to the total is written without its amount. For a total of 120, one
        // payment of 120 has only its type, while 100 and 20 each carry their amounts.
        if (std::round(iznos * 100) / 100 != ukupno) t += BrojZaKasu(iznos, 7, 2, 2) + u';';
        t += kKrajReda;
    }
    if (!PredajKao(QStringLiteral("Racun_") + rb + QStringLiteral(".inp"), t)) {
        kasa::greska();
        return false;
    }
    // The answer is awaited before the number moves on. What it says is not looked at here, so
    // true means that the file was handed over.
    SacekajOdgovor();
    UvecajBrojKomande();
    return true;
}

// ---- Kolibri

bool clsKasa::Kolibri_NapraviCmdFajl(const QString& strKomanda, const QString& strTekst,
                                     bool /*blnDrugiParametarNijeTekst*/) {
    const Sesija& s = sesija();
    const QString ime = strKomanda + QStringLiteral(".sys");
    // The file is put together in the Temp folder and then copied under the same name to the UKasu
    // folder.
    const QString sastav = Putanja(s.strFiskalTemp, ime);
    const QString cilj = Putanja(Putanja(s.strFiskalPath, QStringLiteral("UKasu")), ime);
    // The chain stops at the first failure, so nothing is written unless both folders are set. An
    // empty text is written as a pair of quotation marks.
    bool predato = kasa::postavljen(s.strFiskalTemp, QStringLiteral("Temp")) &&
                   kasa::postavljen(s.strFiskalPath, QStringLiteral("Fiskal")) &&
                   UpisiFajl(sastav, strTekst.isEmpty() ? QStringLiteral("\"\"") : strTekst);
    if (predato) {
        // A command of the same name not yet taken is the same command.
        if (QFileInfo::exists(cilj)) QFile::remove(cilj);
        // QFile::copy does not overwrite, so it would fail if the older file were still there.
        predato = QFile::copy(sastav, cilj);
        if (!predato)
            kasa::zapamti(QString::fromUtf8("Fajl %1 nije predat fiskalnom uređaju: %2")
                              .arg(ime, QDir::toNativeSeparators(cilj)));
    }
    // The working copy goes whether the hand-off succeeded or not. The check keeps the removal
    // from running on a folder that is not a path.
    if (kasa::jePutanja(s.strFiskalTemp)) QFile::remove(sastav);
    if (!predato) kasa::greska();
    return predato;
}

bool clsKasa::Kolibri_Presek_Stanja() {
    Kolibri_NapraviCmdFajl(QStringLiteral("ps"), QString());
    return true;
}

bool clsKasa::Kolibri_Dnevni_Izvestaj() {
    // The second command is sent only when the first was handed over, which keeps the two in
    // order.
    if (Kolibri_NapraviCmdFajl(QStringLiteral("ik"), QString()))
        Kolibri_NapraviCmdFajl(QStringLiteral("di"), QString());
    return true;
}

bool clsKasa::Kolibri_PeriodicniPregled(const kasa::Period&) {
    // No file is made and the period is not used; the user only gets the message.
    Poruke::PrikaziGresku(QStringLiteral("Kasa"),
                          QStringLiteral("Periodi~ni pregled nije podr`an za ovu kasu."));
    return true;
}

bool clsKasa::Kolibri_Odstampaj_Racun(int zimId) {
    using modStandardneFunkcije::DopuniTekst;
    const Sesija& s = sesija();
    const QString fiskal = s.strFiskalPath;
    const auto pod = [&](const char* ime) { return Putanja(fiskal, QLatin1String(ime)); };
    // Checked first, because the Temp, Bon and IzKase folders are all built on this path.
    if (!kasa::postavljen(fiskal, QStringLiteral("Fiskal"))) {
        kasa::greska();
        return false;
    }
    kasa::RacunKase r;
    if (!kasa::pocniRacun(
            {{pod("Temp"), "Fiskal"}, {pod("Bon"), "Fiskal"}, {pod("IzKase"), "Fiskal"}}, zimId, r))
        return false;
    if (!kasa::proveriOznake(r)) return false;
    UvecajBrojKomande();
    const int w = s.lngSirinaFiskalnogIsecka;
    if (!r.stavke.empty()) {
        // The name gets the width less five characters, which leaves room for a five character
        // code. Below 5 that length would be negative, and left() would then return the whole
        // name.
        if (w < 5) {
            kasa::greska();
            return false;
        }
        const QString nule = QStringLiteral("0");
        const QString razmak = QStringLiteral(" ");
        // Receipt 42 becomes 00042, both in the opening record and in the file's name.
        const QString broj = QStringLiteral("%1").arg(r.redBr, 5, 10, QLatin1Char('0'));
        // The opening record: 100, the present day and time in 14 digits, the receipt number and
        // the user's code.
        QString t = QStringLiteral("100") + Sat::sada().toString(QStringLiteral("ddMMyyyyHHmmss")) +
                    broj + sifraKorisnika().trimmed() + kKrajReda;
        for (const kasa::StavkaKase& st : r.stavke) {
            if (st.kolicina == 0) continue;
            // Prices go in hundredths with no decimal point: 12.5 splits into 12 and 5, the
            // decimals are filled to 50, and the text is 1250.
            const auto [ceo, dec] = delovi(st.cena, 2);
            const QString stotine = ceo + dec.leftJustified(2, u'0');
            // Quantities go in thousandths, so 1.5 becomes 1500.
            const auto [ceoK, decK] = delovi(st.kolicina, 3);
            // The fields have no separators, so each must keep its exact width. The price takes
            // nine places; for a return the minus is one of them and the digits get eight. An
            // article without a bar code sends its code in that field.
            t += QStringLiteral("200") +
                 DopuniTekst(asciiNaziv(st.naziv).left(w - 5).trimmed() + st.sifra, w, razmak,
                             true) +
                 (st.kolicina < 0 ? u'-' + DopuniTekst(stotine, 8, nule, false)
                                  : DopuniTekst(stotine, 9, nule, false)) +
                 DopuniTekst(ceoK + decK.leftJustified(3, u'0'), 8, nule, false) +
                 QStringLiteral("00") +
                 DopuniTekst(st.barKod.isEmpty() ? st.sifra : st.barKod, 13, razmak, true) +
                 DopuniTekst(st.oznaka, 2, nule, false) + kKrajReda;
        }
        // Types 1 and 2 are summed under 01, type 3 goes under 02 and type 4 under 00. The order
        // matters, because the 00 record is written without a line end and so has to be last.
        for (const auto& [vrsta, iznos] :
             {std::pair{"01", r.iznos(1) + r.iznos(2)}, std::pair{"02", r.iznos(3)},
              std::pair{"00", r.iznos(4)}}) {
            if (iznos <= 0) continue;
            const auto [ceo, dec] = delovi(iznos, 2);
            t += QStringLiteral("300") +
                 DopuniTekst(ceo + dec.leftJustified(2, u'0'), 8, nule, false) +
                 QLatin1String(vrsta) + (QLatin1String(vrsta) == u"00" ? QString() : kKrajReda);
        }
        const QString ime = broj + QStringLiteral(".bon");
        const QString sastav = Putanja(pod("Temp"), ime);
        // The whole receipt is written in Temp before it is copied to Bon. The copy fails if Bon
        // already has a file of that name.
        const bool predato = UpisiFajl(sastav, t) && QFile::copy(sastav, Putanja(pod("Bon"), ime));
        const bool obrisano = QFile::remove(sastav);
        if (!predato || !obrisano) {
            kasa::greska();
            return false;
        }
        UvecajBrojKomande();
    }
    // Also reached by a receipt without lines, which is marked although no file was made for it.
    return oznaciOdstampan(zimId);
}

// ---- EURO

QStringList clsKasa::ArgumentiPrenosa(const QString& strOnline) {
    // Joining with an empty name gives the folder ready for a file name to follow. Both names must
    // match those in Handy_PrebaciUFiskalniStampac, which writes the first file and waits for the
    // second.
    const QString f = Putanja(strOnline, QString());
    return {QStringLiteral("/SR"),
            QStringLiteral("/t"),
            QStringLiteral("/com:1"),
            QStringLiteral("/speed:38400"),
            QStringLiteral("/ecr:11"),
            QStringLiteral("/num:1"),
            QStringLiteral("/o:18"),
            QStringLiteral("/data_file:") + f + QStringLiteral("ITEMS.TXT"),
            QStringLiteral("/err_file:") + f + QStringLiteral("Online.err")};
}

bool clsKasa::Handy_PrebaciUFiskalniStampac(int zimId) {
    const Sesija& s = sesija();
    kasa::RacunKase r;
    if (!kasa::ucitajRacun(zimId, r)) {
        kasa::greska();
        return false;
    }
    if (r.stavke.empty()) return false;
    const QString online = s.strFiskalOnline;
    if (!kasa::jePutanja(online)) {
        Poruke::PrikaziObavestenje(QStringLiteral("strEuroOnline:") + online);
        return false;
    }
    const QString items = Putanja(online, QStringLiteral("ITEMS.TXT"));
    const QString kraj = Putanja(online, QStringLiteral("Online.err"));
    QFile::remove(items);
    // An end file left from an earlier transfer would end the wait below at once and pass for this
    // one's success.
    QFile::remove(kraj);
    const bool uPdv = stampaIR::FirmaUPDV();
    QString t;
    for (const kasa::StavkaKase& st : r.stavke) {
        // Returns and empty lines are not sent.
        if (st.kolicina <= 0) continue;
        // By the rate's class, 7, 4 and 5 for the zero, general and special rate; every rate has
        // a class, so none takes the previous line's code.
        const QString porez =
            uPdv ? kasa::grupaKlase(st.klasa, "7", "4", "5") : QStringLiteral("7");
        // The name is cut to 14 characters before its semicolons are removed, so it may come out
        // shorter. The price is in hundredths and the quantity in thousandths. The small addition
        // guards the cut: 1.001 * 1000 comes out just under 1001 and would otherwise be written as
        // 1000.
        t += QStringLiteral("1;") + QString(st.naziv.left(14)).remove(u';') +
             QStringLiteral(";1;1;") + porez + u';' + stotiniEuro(st.cena) + u';' +
             QString::number(std::floor(st.kolicina * 1000 + 1e-6), 'f', 0) + QStringLiteral(";0") +
             kKrajReda;
    }
    // Type 4 is written as 0, type 3 as 2 and the others as 1; only amounts above zero are sent.
    for (const auto& [npl, iznos] : r.placanja)
        if (iznos > 0)
            t += QStringLiteral("5;") + stotiniEuro(iznos) + u';' +
                 (npl == 4   ? QStringLiteral("0")
                  : npl == 3 ? QStringLiteral("2")
                             : QStringLiteral("1")) +
                 QStringLiteral(";0;0;") + kKrajReda;
    if (!UpisiFajl(items, t)) {
        QFile::remove(items);
        kasa::greska();
        return false;
    }
    // A relative program name is looked for in the exchange folder, an absolute one is taken as it
    // is.
    const QString program =
        QDir::isRelativePath(s.strEuroPrenos) ? Putanja(online, s.strEuroPrenos) : s.strEuroPrenos;
    // The program runs detached, so there is no exit code to read; the end file is the sign that
    // it has finished.
    bool poslato = QFileInfo(program).isFile() &&
                   QProcess::startDetached(program, ArgumentiPrenosa(online), online);
    if (poslato) {
        SacekajOdgovor();
        // In microseconds, like the step: 3 seconds are 3000000, or at most 3000 looks. The
        // conversion comes before the multiplication, so a long limit does not overflow an int.
        const qint64 najduze = qint64(s.lngFiskalSekundi) * 1000000;
        qint64 cekano = 0;
        for (; !QFileInfo::exists(kraj) && cekano < najduze; cekano += kKorakPrenosa)
            kasa::Sacekaj(kKorakPrenosa);
        // Looked at before the file is deleted below. With a limit of 0 or less there is no wait,
        // and starting the program counts as success.
        poslato = najduze <= 0 || QFileInfo::exists(kraj);
    }
    QFile::remove(kraj);
    QFile::remove(items);
    return poslato;
}

void clsKasa::NapuniKasuEuro() {
    const Sesija& s = sesija();
    // Another device type only hears why nothing happens.
    if (s.strTipKase != u"EURO") {
        Poruke::PrikaziObavestenje(QStringLiteral("Punjenje kase postoji samo za kasu EURO."),
                                   QStringLiteral("Kasa"));
        return;
    }
    if (!kasa::postavljen(s.strTxtAlpha, QStringLiteral("TxtAlpha"))) {
        kasa::greska();
        return;
    }
    clsRoba roba;
    roba.NapuniListu();
    if (!roba.rsLista.IsOpen()) {
        kasa::greska();
        return;
    }
    const bool uPdv = stampaIR::FirmaUPDV();
    // The rate's class depends on the highest special rate, which is read once before the loop and
    // not for every article.
    double najvisaPosebna = 0;
    try {
        najvisaPosebna = clsPorez::NajvisaPosebna(modBaza::cnBaza());
    } catch (const std::exception&) {
        kasa::greska();
        return;
    }
    QString t;
    for (RecordSet& rs = roba.rsLista; !rs.Eof(); rs.MoveNext()) {
        // By the rate's class, 1, 4 and 5 for the zero, general and special rate.
        const auto klasa =
            clsPorez::Klasa(rs.value(QStringLiteral("Por_Stopa")).toDouble(), najvisaPosebna);
        const QString grupa = uPdv ? kasa::grupaKlase(klasa, "1", "4", "5") : QStringLiteral("0");
        // The price keeps its point here, so 12.5 is written as 12.50, unlike in the receipt's
        // file. The name is cut to 14 characters and then cleaned of the separator.
        t += poljeTeksta(rs, "Rob_Sifra") + u';' +
             OcistiZaKasu(poljeTeksta(rs, "Rob_NAZIV").left(14), u';') + u';' +
             stotiniEuro(rs.value(QStringLiteral("Rob_Cena")).toDouble(), QStringLiteral(".")) +
             QStringLiteral(";11110128") + grupa + QStringLiteral("00;") +
             poljeTeksta(rs, "Rob_Bar_Kod") + QStringLiteral(";0000;0000;0000") + kKrajReda;
    }
    if (!UpisiFajl(Putanja(s.strTxtAlpha, QStringLiteral("TPLU.PRS")), t)) {
        kasa::greska();
        return;
    }
    // The file is already written when the question is asked. Any answer but yes leaves it in
    // place and does not start the program.
    if (modOpsti::PrikaziPoruku(3, 3, QStringLiteral("Kasa"),
                                QStringLiteral("Da li je kasa zatvorena ?")) != modOpsti::IzlazDa)
        return;
    // The loading program is not waited for; the user hears only when it could not be started.
    if (!QFileInfo(s.strEuroPunjenje).isFile() || !QProcess::startDetached(s.strEuroPunjenje, {}))
        Poruke::PrikaziGresku(QStringLiteral("Kasa"),
                              QStringLiteral("Program za punjenje kase nije pokrenut."));
}

}  // namespace zorel
