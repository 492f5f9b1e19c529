/*
 * Imports a pair of fixed-width bank files, a header and its items, into one domestic statement.
 * UvozHalkom finds the pair, reads both files and checks the date and every amount before it opens
 * a transaction; upisi then finds or adds the firm's account and the statement and writes the
 * items, asking the user about unknown accounts and partners. A thrown Greska takes the whole run
 * back, while the flag zadrzati lets an early stop keep what was written. The line readers only
 * cut text at fixed columns and write nothing.
 */
#include "finance/izvodi/UvozIzvoda.h"

#include "core/Cp1250.h"
#include "core/FiksniZapis.h"
#include "core/ProveraUvoza.h"
#include "core/firme/clsKomitent.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"
#include "finance/izvodi/clsStavkeIzvoda.h"
#include "finance/izvodi/clsZaglavljeIzvoda.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "masterdata/osobe/F_PLFL_Izbor.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "ui/dijalozi/Izbori.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include "data/Tekst.h"

namespace zorel::izvodi {
namespace {

const QString kIzvodUvozIzvoda = QStringLiteral("Izvod");
const QString kIzvodi = QStringLiteral("Izvodi");

// A field by its 1-based start and length; what exists of it on a short line.
QString polje(const QString& linija, int od, int duzina) { return linija.mid(od - 1, duzina); }

// No value means the file could not be opened and the user was told; an empty file gives an empty
// list.
std::optional<QStringList> citajLinije(const QString& putanja) {
    QFile f(putanja);
    if (!f.open(QIODevice::ReadOnly)) {
        modOpsti::PrikaziGresku(kIzvodUvozIzvoda, s("Fajl ") + QDir::toNativeSeparators(putanja) +
                                                      s(" nije mogu}e pro~itati!"));
        return std::nullopt;
    }
    QString tekst = Cp1250::dekodiraj(f.readAll());
    tekst.remove(QLatin1Char('\r'));
    QStringList l = tekst.split(QLatin1Char('\n'));
    // The line end that closes the file leaves one empty piece after the split; kept, it would be
    // read as an item.
    if (!l.isEmpty() && l.back().isEmpty()) l.removeLast();
    return l;
}

int plIdFirmeUvozIzvoda() {
    clsKomitent firma;
    if (!firma.Vidi(sesija().lngKomId) || !modStandardneFunkcije::ImaTekuciSlog(firma.rsJedno))
        return 0;
    return firma.rsJedno.value(s("Pl_Id")).toInt();
}

// The bank of the account by its first 3 digits, else the user's choice; 0 when none.
int banka(const QString& racun) {
    clsPravnaLica_BUS pl;
    int id = pl.DajIdBankePoStarojSifri(racun.left(3));
    if (id >= 1) return id;
    modOpsti::PrikaziPoruku(1, 1, kIzvodUvozIzvoda,
                            s("Sada treba da odaberete banku kod koje je otvoren teku}i ra~un. "
                              "Ako je ne prona|ete, treba je uneti!!!"));
    UlazIzboraPL u;
    u.blnBanka = true;
    id = F_PL_Izbor::Izaberi(u).Pl_Id;
    return id >= 1 ? id : 0;
}

// Tells that the account is unknown, then asks whether to add it; true only for yes.
bool nijePronadjenUbaciti(const QString& racun) {
    modOpsti::PrikaziPoruku(
        4, 4, s("TR"), s("Teku}i ra~un ") + FormatirajRacun(racun) + s(" nije prona|en u bazi!"));
    return modOpsti::PrikaziPoruku(3, 3, kIzvodi, s("@elite li da ga ubacite?")) ==
           modOpsti::IzlazDa;
}

// The instruction, then the partner chooser captioned with the counterpart's name; nothing when
// neither a legal nor a natural person was chosen.
std::optional<F_PLFL_Izbor::Rezultat> izaberiLice(const char* uputstvo, const QString& naziv) {
    modOpsti::PrikaziPoruku(1, 1, kIzvodUvozIzvoda, QLatin1String(uputstvo));
    const F_PLFL_Izbor::Rezultat r = F_PLFL_Izbor::Izaberi({0, naziv});
    if (r.Pl_Id <= 0 && r.Fl_Id <= 0) return std::nullopt;
    return r;
}

// What follows an item that cannot be matched: skip it and go on, stop and keep the items written
// so far, or stop and take everything back.
enum class Dalje { Preskoci, Prekini, Odustani };

Dalje opcija() {
    izbori::Opcije& o = izbori::opcije();
    o.lngBrojOpcija = 3;
    o.strNaziv1 = s("Ignorisati stavku");
    o.strNaziv2 = s("Prekinuti uvoz izvoda");
    o.strNaziv3 = s("Potpuno odustati od uvoza");
    // The options object is shared, so the last answer is cleared; an answer left at 0 falls
    // through to Preskoci, as does option 1.
    o.lngOpcija = 0;
    izbori::Prikazi(o);
    if (o.lngOpcija == 2) return Dalje::Prekini;
    if (o.lngOpcija == 3) return Dalje::Odustani;
    return Dalje::Preskoci;
}

}  // namespace

// Either file of the pair may be picked. From izvod_cov.txt the items are izvod.txt; from
// izvod.txt the header is izvod_cov.txt; from a name without the extension, izvod, it is
// izvod_cov.txt too. The mark is matched in lower case and anywhere in the name, the extension in
// either case. Whether the other file exists shows only when it is read.
ParFajlova UpariFajlove(const QString& izabran) {
    const QFileInfo fi(izabran);
    const QString folder = fi.path();
    const QString ime = fi.fileName();
    const auto u = [&](const QString& n) { return QDir(folder).filePath(n); };
    if (ime.contains(s("_cov"))) return {izabran, u(QString(ime).remove(s("_cov")))};
    const bool txt = ime.endsWith(s(".txt"), Qt::CaseInsensitive);
    const QString osnova = txt ? ime.left(ime.size() - 4) : ime;
    const QString nastavak = txt ? ime.right(4) : s(".txt");
    return {u(osnova + s("_cov") + nastavak), izabran};
}

// Cuts the account from columns 3 to 20, the date from 21 to 28 and the number from 145 to 147.
// The date is day, month, year: 05032024 becomes 5 March 2024.
ZaglavljeHalkom CitajZaglavlje(const QString& linija) {
    ZaglavljeHalkom z;
    z.racun = polje(linija, 3, 18);
    const QString d = polje(linija, 21, 8);
    bool ok1 = false, ok2 = false, ok3 = false;
    const int dan = d.mid(0, 2).toInt(&ok1), mesec = d.mid(2, 2).toInt(&ok2),
              godina = d.mid(4, 4).toInt(&ok3);
    // A short or non-numeric date leaves z.datum unset, and an impossible one such as 31022024
    // gives an invalid QDate; the caller tests isValid for both.
    if (d.size() == 8 && ok1 && ok2 && ok3) z.datum = QDate(godina, mesec, dan);
    z.broj = polje(linija, 145, 3);
    return z;
}

// Item columns: account 1 to 18, kind 19 to 20 (10 is a payout, any other value a receipt), amount
// 91 to 105, note 160 to 195, name 206 to 240.
StavkaHalkom CitajStavku(const QString& linija) {
    StavkaHalkom st;
    st.racun = polje(linija, 1, 18);
    st.isplata = polje(linija, 19, 2) == QLatin1String("10");
    const QString iznos = polje(linija, 91, 15).trimmed();
    if (!iznos.isEmpty()) {
        bool ok = false;
        // The amount is a whole number of hundredths: 000000000012345 gives 123.45. Text that is
        // no such number is marked here and refused later with its row, since this reader knows no
        // row number.
        const qlonglong stotinke = iznos.toLongLong(&ok);
        st.iznosIspravan = ok;
        st.iznos = ok ? double(stotinke) / 100 : 0;
    }
    // Texts keep no control characters (a NUL or the end-of-file byte of the bank's file).
    st.napomena = FiksniZapis::bezKontrolnih(polje(linija, 160, 36));
    st.naziv = FiksniZapis::bezKontrolnih(polje(linija, 206, 35));
    return st;
}

// Splits 18 digits into 3, 13 and 2: 160000000012345678 becomes 160-0000000123456-78. Searches use
// the digits as read from the file, while new accounts are added in this form.
QString FormatirajRacun(const QString& racun) {
    return racun.left(3) + QLatin1Char('-') + racun.mid(3, 13) + QLatin1Char('-') +
           racun.mid(16, 2);
}

namespace {

// A line's amount: a number of hundredths, not negative, within what an amount holds.
double iznosStavke(int red, const QString& linija, const StavkaHalkom& st) {
    if (!st.iznosIspravan) ProveraUvoza::Odbij(red, s("iznos"), polje(linija, 91, 15).trimmed());
    return ProveraUvoza::Broj(red, s("iznos"), st.iznos, ProveraUvoza::Opseg::NeNegativan);
}

// A dry run over the items with the amount check that upisi repeats per line, plus the running sum
// of each side, so a bad amount in the last row is found before the first question to the user.
void proveriStavke(const QStringList& linije) {
    double duguje = 0, potrazuje = 0;
    int red = 0;
    for (const QString& linija : linije) {
        const StavkaHalkom st = CitajStavku(linija);
        double& strana = st.isplata ? duguje : potrazuje;
        const double iznos = iznosStavke(++red, linija, st);
        // The row that brings a side past what an amount holds is named.
        strana =
            ProveraUvoza::Iznos(red, st.isplata ? s("duguje") : s("potra`uje"), strana + iznos);
    }
}

[[noreturn]] void nijeUpisano(int red) {
    throw Greska(kIzvodUvozIzvoda, s("Red ") + QString::number(red) +
                                       s(": stavka nije uba~ena na izvod, uvoz je poni{ten!"));
}

// Steps 4 to 6 inside the caller's transaction: the statement filled, 0 when the import stopped
// early; `zadrzati` tells whether what was written up to the stop stays.
int upisi(const ZaglavljeHalkom& z, const QStringList& linije, bool& zadrzati) {
    // 4. The firm's own account.
    const int firma = plIdFirmeUvozIzvoda();
    clsTekuciRacun tr;
    tr.IzlistajPoBroju(z.racun);
    int trId = 0;
    if (tr.rsLista.IsOpen() && tr.rsLista.RecordCount() > 0) {
        // The number may be listed under several owners; the row of the active firm counts. The
        // test firma > 0 keeps an unreadable firm, id 0, from matching rows without an owner.
        for (RecordSet r = tr.rsLista.Clone(); !r.Eof() && trId == 0; r.MoveNext())
            if (r.value(s("Pl_Id")).toInt() == firma && firma > 0)
                trId = r.value(s("Tr_Id")).toInt();
        if (trId == 0) {
            modOpsti::PrikaziPoruku(4, 4, kIzvodUvozIzvoda,
                                    s("Teku}i ra~un postoji, ali ne pripada aktivnom komitentu. "
                                      "Promenite komitenta!!!"));
            return 0;
        }
    } else {
        if (!nijePronadjenUbaciti(z.racun)) return 0;
        const int bank = banka(z.racun);
        if (bank <= 0) {
            modOpsti::PrikaziPoruku(4, 4, kIzvodUvozIzvoda, s("Banka nije odabrana!!!"));
            return 0;
        }
        trId = tr.Dodaj(bank, firma, 0, FormatirajRacun(z.racun), 0);
        if (trId <= 0) return 0;
    }

    // 5. The statement of that day and account, or a new one; a posted one takes no lines.
    clsZaglavljeIzvoda zag;
    const QDateTime datum(z.datum, QTime(0, 0));
    int zizId = zag.NadjiPoDatumu(datum, trId);
    if (zizId > 0) {
        if (zag.PostaviSvojstva(zizId) && zag.blnProknjizeno) {
            modOpsti::PrikaziPoruku(2, 2, kIzvodUvozIzvoda,
                                    s("Izvod je proknji`en! Stavke iz fajla nisu dodate."));
            return 0;
        }
        // Items are added without being matched against the lines already there, so importing the
        // same file twice doubles them; hence the question.
        clsStavkeIzvoda postojece;
        postojece.NapuniListu(zizId);
        if (postojece.rsLista.IsOpen() && postojece.rsLista.RecordCount() > 0 &&
            modOpsti::PrikaziPoruku(3, 3, kIzvodUvozIzvoda,
                                    s("Izvod ve} ima stavke. @elite li da mu dodate stavke iz "
                                      "fajla?")) != modOpsti::IzlazDa)
            return 0;
    } else {
        if (!zag.PostaviInicijalneVrednosti(false, false)) return 0;
        zag.blnDevizni = false;
        zag.blnGradjevinski = false;
        zag.blnProknjizeno = false;
        zag.datDatum = datum;
        zag.lngTrId = trId;
        zag.lngValId = 0;
        zag.dblKurs = 0;
        zag.strBrdok = ProveraUvoza::Tekst(z.broj);
        zizId = zag.Dodaj();
    }
    if (zizId <= 0) return 0;

    // 6. The items.
    clsStavkeIzvoda stv;
    // Counts skipped items too, so the row in a message is the row in the file.
    int red = 0;
    for (const QString& linija : linije) {
        ++red;
        const StavkaHalkom st = CitajStavku(linija);
        const double iznos = iznosStavke(red, linija, st);
        const QString naziv = ProveraUvoza::Tekst(st.naziv);
        // racun stays 0 for an item without an account; its partner then comes from the chooser,
        // otherwise from the account's record.
        int plId = 0, flId = 0, racun = 0;
        if (!st.racun.trimmed().isEmpty()) {
            tr.IzlistajPoBroju(st.racun);
            if (tr.rsLista.IsOpen() && tr.rsLista.RecordCount() > 0) {
                // The first account listed under the number is taken, whoever owns it.
                tr.rsLista.MoveFirst();
                racun = tr.rsLista.value(s("Tr_Id")).toInt();
            } else {
                if (!nijePronadjenUbaciti(st.racun)) continue;
                const int bank = banka(st.racun);
                // d is read only when dalje is false, and each such path sets it from opcija; with
                // dalje true the account was added and racun is its id.
                Dalje d = Dalje::Preskoci;
                bool dalje = bank > 0;
                if (!dalje) {
                    modOpsti::PrikaziPoruku(2, 2, kIzvodUvozIzvoda,
                                            s("Banka nije prona|ena (une{ena). Treba da "
                                              "odlu~ite {ta }ete dalje..."));
                    d = opcija();
                } else {
                    const auto r = izaberiLice(
                        "Sada treba da odaberete pravno/fizi~ko lice kome pripada teku}i "
                        "ra~un. Ako ga ne prona|ete, treba ga uneti!!!",
                        naziv);
                    if (!r) {
                        modOpsti::PrikaziPoruku(2, 2, kIzvodUvozIzvoda,
                                                s("Poslovni partner nije prona|ena (une{en). "
                                                  "Treba da odlu~ite {ta }ete dalje..."));
                        d = opcija();
                        dalje = false;
                    } else {
                        racun = tr.Dodaj(bank, r->Pl_Id, r->Fl_Id, FormatirajRacun(st.racun), 0);
                        if (racun <= 0) nijeUpisano(red);
                    }
                }
                if (!dalje) {
                    if (d == Dalje::Prekini) {
                        // Items written so far are committed by UvozHalkom although the return is
                        // 0.
                        zadrzati = true;
                        return 0;
                    }
                    if (d == Dalje::Odustani) return 0;
                    continue;
                }
            }
        } else {
            modOpsti::PrikaziPoruku(1, 1, kIzvodUvozIzvoda,
                                    s("Stavka na izvodu je bez teku}eg ra~una. Verovatno je u "
                                      "pitanju ke{ uplata!!!"));
            const auto r = izaberiLice(
                "Sada treba da odaberete pravno/fizi~ko lice koje je izvr{ilo uplatu. Ako ga ne "
                "prona|ete, treba ga uneti!!!",
                naziv);
            if (!r) {
                modOpsti::PrikaziPoruku(1, 1, kIzvodUvozIzvoda,
                                        s("Niste odabrali pravno ili fizi~ko lice, pa stavka "
                                          "ne}e biti uba~ena na izvod!!!"));
                continue;
            }
            plId = r->Pl_Id;
            flId = r->Fl_Id;
        }
        if (racun > 0) {
            // Known and newly added accounts meet here: the partner is read back from the
            // account's record, not from the chooser, so both are treated alike.
            tr.Vidi(racun);
            plId =
                tr.rsJedan.IsOpen() && !tr.rsJedan.Eof() ? tr.rsJedan.value(s("Pl_Id")).toInt() : 0;
            flId =
                tr.rsJedan.IsOpen() && !tr.rsJedan.Eof() ? tr.rsJedan.value(s("Fl_Id")).toInt() : 0;
            if (plId <= 0 && flId <= 0) {
                // The stop keeps the lines read before it.
                modOpsti::PrikaziGresku(kIzvodi, s("Pravni subjekt nije prona|en!!!"));
                zadrzati = true;
                return 0;
            }
        }
        int z2 = zizId;
        if (!stv.PostaviInicijalneVrednosti(z2)) nijeUpisano(red);
        stv.lngPlId = plId;
        stv.lngFlId = flId;
        // Money paid out goes to the debit side, money received to the credit side, and the other
        // side is 0: a payout of 123.45 gives dblDuguje 123.45 and dblPotrazuje 0.
        stv.dblDuguje = st.isplata ? iznos : 0;
        stv.dblPotrazuje = st.isplata ? 0 : iznos;
        stv.strNapomena = ProveraUvoza::Tekst(st.napomena);
        if (stv.Dodaj(z2) <= 0) nijeUpisano(red);
    }
    // Returned even when every item was skipped, so a new statement can be left without lines.
    return zizId;
}

}  // namespace

// Returns the statement's id, or 0 when the import was not available, cancelled, refused or
// stopped early; after a stop that keeps items, 0 does not mean that nothing was written.
int UvozHalkom() {
    if (sesija().strEBanking.trimmed() != QLatin1String("HALKOM")) return 0;
    // 2.-3. The pair.
    izbori::Fajla& f = izbori::fajla();
    f.strNastavak = s("*.txt");
    f.IniPath = sesija().strHalkomIzvodi;
    // The chooser's data is shared; clearing the path makes an empty one mean that nothing was
    // picked this time.
    f.Path.clear();
    izbori::Prikazi(f);
    if (f.Path.isEmpty()) return 0;
    const ParFajlova par = UpariFajlove(f.Path);
    // Both files are read before anything is written.
    const std::optional<QStringList> glava = citajLinije(par.zaglavlje);
    if (!glava) return 0;
    const std::optional<QStringList> linije = citajLinije(par.stavke);
    if (!linije) return 0;
    // value(0) gives an empty string for an empty file, whose date is then invalid and is reported
    // below.
    const ZaglavljeHalkom z = CitajZaglavlje(glava->value(0));
    bool datumIspravan = z.datum.isValid();
    try {
        // Datum throws for a date it does not accept; the catch turns that into the same message
        // as an unreadable date.
        if (datumIspravan) ProveraUvoza::Datum(0, s("datum"), z.datum);
    } catch (const Greska&) {
        datumIspravan = false;
    }
    if (!datumIspravan) {
        modOpsti::PrikaziGresku(kIzvodUvozIzvoda, s("Datum izvoda u fajlu ") +
                                                      QDir::toNativeSeparators(par.zaglavlje) +
                                                      s(" nije ispravan!"));
        return 0;
    }
    // Every line's amount, and the statement's sides, before anything is asked or written.
    try {
        proveriStavke(*linije);
    } catch (const Greska& e) {
        modOpsti::PrikaziGresku(kIzvodUvozIzvoda, e.opis());
        return 0;
    }

    // 4.-7. One transaction: a stop that keeps what was read commits it; a refused record,
    // a failed write and "Potpuno odustati od uvoza" take back everything of the run.
    Transakcija t;
    try {
        bool zadrzati = false;
        const int ziz = upisi(z, *linije, zadrzati);
        // A filled statement and a stop that keeps its items commit; any other 0 returns without
        // committing.
        if (ziz > 0 || zadrzati) t.Potvrdi();
        return ziz;
    } catch (const Greska& e) {
        t.Odbaci();
        modOpsti::PrikaziGresku(kIzvodUvozIzvoda, e.opis());
    } catch (const std::exception& e) {
        t.Odbaci();
        modOpsti::PrikaziGresku(kIzvodUvozIzvoda, QString::fromUtf8(e.what()));
    }
    return 0;
}

}  // namespace zorel::izvodi
