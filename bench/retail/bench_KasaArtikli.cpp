// The fiscal devices' article files over 20,000 articles shown at the register: the SC article
// file (ART_1.inp handed to To) and the EURO table TPLU.PRS, each through the register class,
// against the same bytes composed from one raw query and written straight to a file (goal:
// within 2 times). Both sides' files are compared byte for byte. The firm is in VAT; every rate
// carries a fiscal label (SC refuses a rate without one), EURO's groups follow the rate's class.
// The article list's own read is shown apart. No wait runs on real time.
#include "bench/ledger/Priprema.h"
#include "core/Cp1250.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "retail/kasa/Cekanje.h"
#include "retail/kasa/clsKasa.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

namespace zorel::bench {
namespace {

const int kArtikalaKase = velicina(20000, 100);
// The session's receipt width and the raw SC row's name cut both take this value; if they
// differed, the two files could not match byte for byte.
constexpr int kSirinaIsecka = 20;
const int kKrugovaKase = velicina(5, 1);

void artikliKase(const QSqlDatabase& db) {
    Transakcija t(db);
    Sql::izvrsi(db, s("UPDATE Pravna_Lica SET Pl_PDV = -1 WHERE Pl_Id = (SELECT Pl_Id FROM "
                      "Komitenti WHERE Kom_Id = 1)"));
    // The label is the rate's id as text, for ids 1 to 5. Those are the very ids that 1 + i % 5
    // hands out below, so no article is left on an unlabelled rate.
    for (int id = 1; id <= 5; ++id)
        Sql::izvrsi(db, s("UPDATE Porezi SET Por_Fiskalna_Oznaka = :o WHERE Por_Id = :p"),
                    {{s("o"), QString::number(id)}, {s("p"), id}});
    VisestrukiUpis u(db, s("Roba"),
                     {s("Kom_Id"), s("Tr_Id"), s("Por_Id"), s("Jm_Id"), s("Rob_Sifra"),
                      s("Rob_NAZIV"), s("Rob_Cena"), s("Rob_Bar_Kod"), s("Rob_Prikaz_Na_Kasi")});
    // For i = 6 this gives code 000007, rate 2, price 99.99 + 0.06 = 100.05 and barcode
    // 8600000000006. Codes are padded to six digits so that sorting them as text keeps numeric
    // order. Two articles in three have a NULL barcode, and the names carry letters, quotes, a
    // comma and an ampersand that the cleaning and the encoding must handle.
    for (int i = 0; i < kArtikalaKase; ++i)
        u.dodaj({1, 13, 1 + i % 5, 750, s("%1").arg(i + 1, 6, 10, QLatin1Char('0')),
                 s("Čokolada Đurđevac, \"šumska\" & zrela %1").arg(i),
                 i % 7 == 0 ? 12.5 : 99.99 + (i % 300) / 100.0,
                 i % 3 == 0 ? QVariant(s("860%1").arg(i, 10, 10, QLatin1Char('0'))) : QVariant(),
                 -1});
    u.zavrsi();
    t.Potvrdi();
}

// Returns false if the file can't be opened or takes fewer bytes than the encoded text has. Old
// content is truncated.
bool upisi(const QString& putanja, const QString& tekst) {
    QFile f(putanja);
    const QByteArray b = Cp1250::kodiraj(tekst);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(b) == b.size();
}

// A file that can't be opened reads as a marker, which keeps it distinct from an empty one. The
// marker holds no newline, so the line count in the final check rejects it even when both sides
// return it.
QByteArray procitaj(const QString& putanja) {
    QFile f(putanja);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nema>");
}

// A NULL, such as a missing barcode, becomes an empty string and so an empty field in the row.
QString tekstPolja(const QSqlQuery& q, int i) { return q.value(i).toString().trimmed(); }

// The first line where the two files part, both sides printed, so a difference can be read.
void ispisiRazliku(const char* ime, const QByteArray& nase, const QByteArray& sirovo) {
    // Splitting at LF leaves the CR on each line. Lines are compared with it and trimmed only for
    // printing.
    const QList<QByteArray> a = nase.split('\n'), b = sirovo.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray x = i < a.size() ? a[i] : QByteArray("<kraj>");
        const QByteArray y = i < b.size() ? b[i] : QByteArray("<kraj>");
        if (x != y) {
            std::printf("  %s, red %lld:\n    program: %s\n    sirovo:  %s\n", ime,
                        static_cast<long long>(i + 1), x.trimmed().constData(),
                        y.trimmed().constData());
            return;
        }
    }
}

// The articles shown at the register raw; each row composed as `red` says.
template <class Red>
double sirovFajl(const QSqlDatabase& db, const QString& putanja, Red red) {
    // The clock covers the query, the composing, the encoding and the write, since the register
    // class's time includes its own reading and writing.
    QElapsedTimer tm;
    tm.start();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The row lambdas read these columns by position, 0 to 6, so the order here must change
    // together with them. The sort matters too: the files are compared byte for byte.
    q.prepare(s("SELECT r.Rob_Sifra, r.Rob_NAZIV, r.Rob_Cena, p.Por_Stopa, p.Por_Fiskalna_Oznaka, "
                "r.Rob_Bar_Kod, %1 FROM Roba r LEFT JOIN Porezi p ON p.Por_Id = r.Por_Id WHERE "
                "r.Kom_Id = 1 AND r.Rob_Prikaz_Na_Kasi <> 0 ORDER BY r.Rob_Sifra")
                  .arg(clsPorez::SqlKlasa(s("p.Por_Stopa"))));
    // A failure is reported as -1, which no measured time can be.
    if (!q.exec()) return -1;
    QString t;
    while (q.next()) red(q, t);
    if (!upisi(putanja, t)) return -1;
    return sekundi(tm);
}

}  // namespace

bool meriArtikleKase(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "artikli_kase");
    BrojacPoruka poruke;
    artikliKase(db);
    QTemporaryDir koren;
    for (const char* f : {"temp", "to", "alfa", "sirovo"}) QDir(koren.path()).mkpath(s(f));
    Sesija& ses = sesija();
    ses.strFiskalTemp = koren.filePath(s("temp"));
    ses.strFiskalTo = koren.filePath(s("to"));
    ses.strTxtAlpha = koren.filePath(s("alfa"));
    ses.strEuroPunjenje = koren.filePath(s("nema.bat"));
    ses.lngSirinaFiskalnogIsecka = kSirinaIsecka;
    qint64 mikro = 0;
    // The waiting code gets a simulated clock: the first function reads it, the second moves it on
    // by 1000 without sleeping. Both hold a reference to the local counter, so they must be
    // replaced before this function returns.
    kasa::postaviCekanje({[&] { return mikro; }, [&] { mikro += 1000; }});

    const QString art = QDir(ses.strFiskalTo).filePath(s("ART_1.inp"));
    const QString artSirovo = koren.filePath(s("sirovo/ART_1.inp"));
    const QString tplu = QDir(ses.strTxtAlpha).filePath(s("TPLU.PRS"));
    const QString tpluSirovo = koren.filePath(s("sirovo/TPLU.PRS"));
    // The name is cut to 20 characters first and the code appended after, then the whole is
    // cleaned. The first article gives Čokolada Đurđevac, " followed by 000001 before cleaning;
    // its own number is cut off, so the code is what tells the names apart.
    const auto scRed = [](const QSqlQuery& q, QString& t) {
        const QString sifra = tekstPolja(q, 0);
        t += s("U,1,______,_,__;") +
             clsKasa::OcistiZaKasu(tekstPolja(q, 1).left(kSirinaIsecka) + sifra) + u';' +
             clsKasa::BrojZaKasu(q.value(2).toDouble(), 7, 2, 2) + s(";10000;1;1;") +
             tekstPolja(q, 4) + s(";0;") + clsKasa::OcistiZaKasu(sifra) + s(";\r\n");
    };
    const auto euroRed = [](const QSqlQuery& q, QString& t) {
        // Groups 1, 4 and 5 for the zero, general and special class.
        const int klasa = q.value(6).toInt();
        const QString grupa = klasa == 0 ? s("1") : klasa == 2 ? s("4") : s("5");
        const QString c = clsKasa::BrojZaKasu(std::fabs(q.value(2).toDouble()), 7);
        // The split relies on a decimal point being present in the text.
        const qsizetype tacka = c.indexOf(u'.');
        // The decimals are padded with zeros and cut to two: 12.5 splits into 12 and 5, 5 becomes
        // 500, then 50, giving 12.50. Here the name is cut to 14 characters and no code is added.
        t += tekstPolja(q, 0) + u';' + clsKasa::OcistiZaKasu(tekstPolja(q, 1).left(14)) + u';' +
             c.left(tacka) + u'.' + QString(c.mid(tacka + 1) + s("00")).left(2) + s(";11110128") +
             grupa + s("00;") + tekstPolja(q, 5) + s(";0000;0000;0000\r\n");
    };

    std::vector<double> sc, scSirovo, euro, euroSirovo, lista;
    bool ok = true;
    ses.strTipKase = s("SC");
    for (int k = 0; k < kKrugovaKase && ok; ++k) {
        // Removing the last round's file means a round that writes nothing can't pass on an older
        // result.
        QFile::remove(art);
        clsKasa kasa;
        QElapsedTimer tm;
        tm.start();
        ok = kasa.SC_NapraviArtFajl(0);
        sc.push_back(sekundi(tm));
        scSirovo.push_back(sirovFajl(db, artSirovo, scRed));
        // The share of the article list both files read.
        tm.restart();
        clsRoba roba;
        UslovRobe u;
        u.prikazNaKasi = true;
        roba.NapuniListu(u);
        lista.push_back(sekundi(tm));
    }
    // Only the last round's files are compared; the earlier rounds serve the timing.
    const QByteArray scNase = procitaj(art), scRaw = procitaj(artSirovo);
    // The counter keeps running through the EURO rounds, so the SC share is noted here.
    const int scPoruka = poruke.broj;
    ses.strTipKase = s("EURO");
    for (int k = 0; k < kKrugovaKase && ok; ++k) {
        QFile::remove(tplu);
        clsKasa kasa;
        QElapsedTimer tm;
        tm.start();
        // No result is taken from this call; the file comparison and the message count decide
        // whether it worked.
        kasa.NapuniKasuEuro();  // "Da li je kasa zatvorena ?" answered "Ne"
        euro.push_back(sekundi(tm));
        euroSirovo.push_back(sirovFajl(db, tpluSirovo, euroRed));
    }
    const QByteArray euroNase = procitaj(tplu), euroRaw = procitaj(tpluSirovo);
    kasa::postaviCekanje({});
    ses.strTipKase.clear();
    ses.lngSirinaFiskalnogIsecka = 0;
    zatvoriGlavnu(db);

    // Equal bytes alone are not enough, as two empty files would also match; one newline per
    // article is required as well.
    const bool scIsto = ok && scNase == scRaw && scNase.count('\n') == kArtikalaKase;
    const bool euroIsto = ok && euroNase == euroRaw && euroNase.count('\n') == kArtikalaKase;
    std::printf(
        "%s: SC fajl artikala, %d artikala (%lld bajtova): %.3f s; sirovo %.3f s: odnos %.2f "
        "(cilj <= 2)%s\n",
        m.ime, kArtikalaKase, static_cast<long long>(scNase.size()), medijana(sc),
        medijana(scSirovo), medijana(sc) / medijana(scSirovo), scIsto ? "" : " RAZLIKUJE SE");
    std::printf(
        "%s: EURO TPLU.PRS, %d artikala (%lld bajtova): %.3f s; sirovo %.3f s: odnos %.2f "
        "(cilj <= 2)%s\n",
        m.ime, kArtikalaKase, static_cast<long long>(euroNase.size()), medijana(euro),
        medijana(euroSirovo), medijana(euro) / medijana(euroSirovo),
        euroIsto ? "" : " RAZLIKUJE SE");
    if (!scIsto) ispisiRazliku("SC", scNase, scRaw);
    if (!euroIsto) ispisiRazliku("EURO", euroNase, euroRaw);
    std::printf("%s: od toga lista artikala (clsRoba::NapuniListu): %.3f s\n", m.ime,
                medijana(lista));
    // With no message from SC, the total must come from the EURO rounds, one question each: five
    // rounds, five messages. More or fewer fails the run.
    return scIsto && euroIsto && scPoruka == 0 && poruke.broj == kKrugovaKase;
}

}  // namespace zorel::bench
