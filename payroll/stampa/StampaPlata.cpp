// The payroll run's prints of clsStampa: the summary calculation list, the list of calculated
// salaries, the pay slips of a run and the pay slip of one salary.
#include "core/modDatumi.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/Zaokruzi.h"
#include "data/modFont.h"
#include "payroll/clsStampa.h"
#include "payroll/krediti/clsKreditiRadnika.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "payroll/plate/clsPlata_BUS.h"
#include "payroll/plate/clsStavkePlata_BUS.h"
#include "payroll/plate/clsStavkePlata_DAL.h"
#include "payroll/stampa/Listic.h"
#include "payroll/stampa/ObrazacStampe.h"
#include "payroll/stampa/rptPlate.h"
#include "payroll/zaposleni/clsRadi.h"
#include "ui/report/HtmlIzvestaja.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/StranicaModel.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <array>
#include <optional>

namespace zorel {
namespace {

using okvirStampe::Broj;
using okvirStampe::Postavi;
using okvirStampe::Prikazi;
using okvirStampe::Tekst;
using okvirStampe::UYu;

const QString kIzvor = QStringLiteral("clsStampa");

// The elements whose dinars make the summary's total to be paid.
constexpr std::array<const char*, 8> kElementiUplate{
    "UKUPNA_NETO_ZARADA", "RADNIK_PIO",     "RADNIK_ZDRAVSTVO",     "RADNIK_NEZAPOSLENI",
    "RADNIK_POREZ",       "POSLODAVAC_PIO", "POSLODAVAC_ZDRAVSTVO", "POSLODAVAC_NEZAPOSLENI"};

// The comparison is exact and case-sensitive: RADNIK_PIO counts towards the total, while an
// element code in lower case or with a trailing space does not and drops out of the sum without a
// message.
bool zaUplatu(const QString& element) {
    for (const char* e : kElementiUplate)
        if (element == QLatin1String(e)) return true;
    return false;
}

// A column that the record set does not have gives a null QVariant, the same as an empty field, so
// callers cannot tell the two apart. The lookup comes first because indeksPolja answers with a
// negative index for an unknown name.
QVariant vrednost(const RecordSet& rs, const char* polje) {
    const int i = rs.indeksPolja(s(polje));
    return i < 0 ? QVariant() : rs.value(i);
}

// The run's row (Vidi); false when it cannot be read (reported there); a run that is not
// there ends the print.
bool obracun(clsObracunPlata_BUS& o, int opId) {
    if (!o.Vidi(opId)) return false;
    if (!o.rsJedno.IsOpen() || o.rsJedno.RecordCount() == 0) okvirStampe::Neuspeh("Obra~un plata");
    o.rsJedno.MoveFirst();
    return true;
}

// The element rows from the current one on, while the salary stays `pltId` (0: to the end).
std::vector<stampaPlata::StavkaListica> elementiListica(RecordSet& e, int redova, int pltId = 0) {
    using modStandardneFunkcije::DajBrojPolja;
    using modStandardneFunkcije::DajTekstPolja;
    std::vector<stampaPlata::StavkaListica> ulaz;
    // The row count is just a reservation hint and sets no limit on the rows read; the batched
    // read passes 0 because it does not know how many rows a salary has.
    ulaz.reserve(size_t(redova));
    // With an id given, the cursor is left where the caller put it, so that successive calls walk
    // one long list salary by salary.
    if (pltId == 0) e.MoveFirst();
    // The columns found once, read as Broj, Tekst and vrednost read them.
    const auto kolona = [&e](const char* polje) { return e.indeksPolja(s(polje)); };
    // A column that is not in the set keeps a negative index here, and the three readers below
    // turn it into null, 0 or an empty text instead of failing on each row.
    const int plt = kolona("Plt_Id"), red = kolona("Sop_Red_Br"), pod = kolona("Sop_Pod_Red_Br"),
              el = kolona("Sop_Element"), naziv = kolona("Sop_Naziv"),
              procenat = kolona("Splt_Procenat"), casova = kolona("Splt_Casova"),
              bodova = kolona("Splt_Bodova"), dinara = kolona("Splt_Dinara");
    const auto v = [&e](int i) { return i < 0 ? QVariant() : e.value(i); };
    const auto broj = [&e](int i) { return i < 0 ? 0.0 : DajBrojPolja(e.value(i)); };
    const auto tekst = [&e](int i) { return i < 0 ? QString() : DajTekstPolja(e.value(i)); };
    // The loop stops on the first row of another salary and leaves the cursor there, which is
    // where the next call begins. This needs the rows of a salary to lie next to each other: for
    // Plt_Id 7, 7, 9 a call with 7 takes two rows and stops on the 9.
    for (; !e.Eof() && (pltId == 0 || int(broj(plt)) == pltId); e.MoveNext())
        ulaz.push_back({int(broj(red)), v(pod), tekst(el), tekst(naziv), v(procenat), v(casova),
                        v(bodova), v(dinara)});
    return ulaz;
}

QDateTime mesecObracuna(const RecordSet& op) {
    return modStandardneFunkcije::DajDatumPolja(vrednost(op, "Op_Mesec"));
}

}  // namespace

void clsStampa::StampaZbirnogObracunaPlata() {
    // The id lives in a local variable, so whatever run the other overload leaves in it is not
    // handed back to the caller.
    int id = 0;
    StampaZbirnogObracunaPlata(id);
}

void clsStampa::StampaZbirnogObracunaPlata(int& lngOpId) {
    okvirStampe::Stampaj(kIzvor, s("StampaZbirnogObracunaPlata"), [&] {
        // A return in this body leaves just the lambda given to Stampaj; here nothing has been
        // built yet, so no report is handed over.
        if (!stampaPlata::ResiObracun(lngOpId)) return;
        clsObracunPlata_BUS o;
        if (!obracun(o, lngOpId) || !o.IzlistajZbirniObracun(lngOpId)) return;
        RecordSet linije = rptPlate::NoviRsElemenata(150, true);
        int radnika = 0, redBr = 0;
        double ukupno = 0;
        RecordSet& z = o.rsStampa;
        for (z.MoveFirst(); !z.Eof(); z.MoveNext()) {
            // Overwritten on each row, so the number printed is the one in the last row, and 0 if
            // there are no rows.
            radnika = int(Broj(z, "radnika"));
            // A row numbered 0 belongs to the group above it and takes the last positive number:
            // Sop_Red_Br 3, 0, 0, 4 is printed as 3, 3, 3, 4. redBr therefore has to live outside
            // the loop.
            if (const int r = int(Broj(z, "Sop_Red_Br")); r > 0) redBr = r;
            linije.dodajRed({redBr, int(Broj(z, "Sop_Pod_Red_Br")), UYu(Tekst(z, "Sop_Naziv")),
                             vrednost(z, "Procenat"), vrednost(z, "Casova"), vrednost(z, "Bodova"),
                             vrednost(z, "Dinara"), QVariant()});
            // Rounding happens per row, before adding, so the total is a sum of rounded amounts.
            // The line added above keeps the unrounded Dinara, and elements outside
            // kElementiUplate are printed but not added.
            if (zaUplatu(Tekst(z, "Sop_Element"))) ukupno += ZaokruziNaParno(Broj(z, "Dinara"), 5);
        }
        // Closes the loading after the last dodajRed; slozi below lays out the finished set.
        linije.zavrsiUcitavanje();
        report::Izvestaj r = rptPlate::rptPlataZbirno();
        Postavi(r, "txtOznaka",
                modDatumi::NazivMeseca(mesecObracuna(o.rsJedno).date().month()) + s(", ") +
                    QString::number(mesecObracuna(o.rsJedno).date().year()) + s("; ") +
                    UYu(Tekst(o.rsJedno, "Top_NAZIV")));
        Postavi(r, "txtUkupnoRadnika", QString::number(radnika));
        Postavi(r, "txtUkupno", report::formatirajBroj(ukupno, s("##,##0.00")));
        okvirStampe::Predaj(r.slozi(linije), true);
    });
}

void clsStampa::OdstampajListuPlata() { OdstampajListuPlata(0, nullptr, QString()); }

// Prints either the list handed in or, when rs is null or not open, the salaries of a run that
// ResiObracun settles. A list that is handed in needs no run: with lngOpId 0 the heading then has
// nothing between its brackets and no month.
void clsStampa::OdstampajListuPlata(int lngOpId, const RecordSet* rs, const QString& strOpis) {
    okvirStampe::Stampaj(kIzvor, s("OdstampajListuPlata"), [&] {
        const bool imaListu = rs && rs->IsOpen();
        if (!imaListu && !stampaPlata::ResiObracun(lngOpId)) return;
        QString oznaka, mesecRada;
        // The run's row serves just the heading, so it is skipped when there is no id; when there
        // is one and its row cannot be read, nothing is printed.
        if (lngOpId > 0) {
            clsObracunPlata_BUS o;
            if (!obracun(o, lngOpId)) return;
            oznaka = UYu(Tekst(o.rsJedno, "Top_Oznaka"));
            mesecRada = okvirStampe::Datum(
                modStandardneFunkcije::DajDatumPolja(vrednost(o.rsJedno, "Mesec")));
        }
        clsPlata_BUS plate;
        // The database is asked only when no list was given; a result of 0 ends the print without
        // a further message here.
        if (!imaListu && plate.Izlistaj(lngOpId) == 0) return;
        RecordSet izvor =
            imaListu ? *rs : plate.rsLista;  // the list as shown: its filter, its order
        const stampaPlata::Platilac firma = stampaPlata::UcitajPlatioca();

        RecordSet linije = rptPlate::NoviRsListe();
        // Incremented before use, so the lines are numbered from 1 in the order of the source, not
        // by any number stored in it. The last column of a line is the sum of the three employer
        // contributions, e.g. 1000, 500 and 100 give 1600.
        int broj = 0;
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext())
            linije.dodajRed({++broj, UYu(Tekst(izvor, "FL_PREZIME")), UYu(Tekst(izvor, "FL_IME")),
                             Tekst(izvor, "Fl_JMBG"), Broj(izvor, "Bruto"), Broj(izvor, "Neto"),
                             Broj(izvor, "Ostatak"),
                             Broj(izvor, "Poslodavac_PIO") + Broj(izvor, "Poslodavac_Zdravstvo") +
                                 Broj(izvor, "Poslodavac_Nezaposleni")});
        linije.zavrsiUcitavanje();

        report::Izvestaj r = rptPlate::rptListaPlata();
        Postavi(r, "txtNazivFirme", firma.naziv);
        Postavi(r, "txtAdresaFirma", firma.adresa);
        Postavi(r, "txtObracun",
                s("Obra~un (") + oznaka + s(") za mesec ") + mesecRada + s(" godine"));
        Postavi(r, "txtOpis", strOpis);
        stampaPlata::PredajPoPitanju(r.slozi(linije), s("Lista zarada"));
    });
}

namespace {

// A loan line's values as the loans' list gives them.
struct Kredit {
    QString naziv;
    double dug = 0, rata = 0;
};

// Both the batched read and the read for one person build their loans here, which keeps a slip the
// same whichever way it was read.
Kredit kreditIz(const RecordSet& r) {
    return {Tekst(r, "Gkr_Naziv").trimmed(), Broj(r, "Kr_Preostali_Dug"), Broj(r, "Urk_Iznos")};
}

}  // namespace

// What the slips of one batch share. Each part is read at its first request and kept, so later
// slips find it in memory. The flags named procitan… are set before the read, which means a failed
// read is not tried again for the rest of the batch; the lookups then answer null and
// StampaListica falls back to its own reads.
struct clsStampa::SkupListica {
    // A salary of the batch: its row in plate.rsLista and its element rows.
    struct Plata {
        // A position in plate.rsLista and in no other record set; plate must stay loaded with the
        // same list for as long as these entries are used.
        RecordSet::Bookmark red = 0;
        std::vector<stampaPlata::StavkaListica> elementi;
    };
    int opIdPlata = 0;  // the run whose salaries are read at once
    bool procitano = false;
    clsPlata_BUS plate;
    QHash<int, Plata> plata;
    // A salary of the run with element rows; null otherwise, and when the batched reads
    // failed (reported): the salary is then read alone.
    const Plata* nadji(int pltId) {
        if (!procitano) {
            procitano = true;
            ucitaj();
        }
        // The pointer goes into the hash itself. It stays valid because plata is filled once, in
        // ucitaj, and not changed afterwards.
        const auto it = plata.constFind(pltId);
        return it == plata.cend() ? nullptr : &*it;
    }
    void ucitaj() {
        clsStavkePlata_BUS stavke;
        // The order matters: each list is tested for being open only after its own read. Leaving
        // here keeps plata empty, so nadji answers null for every salary.
        if (plate.Izlistaj(opIdPlata) == 0 || !plate.rsLista.IsOpen() ||
            stavke.IzlistajObracuna(opIdPlata) == 0 || !stavke.rsLista.IsOpen())
            return;
        RecordSet& e = stavke.rsLista;
        QHash<int, std::vector<stampaPlata::StavkaListica>> elementi;
        // No step in the loop header: elementiListica moves the cursor past the salary it reads.
        // Adding a MoveNext here would lose the first row of each following salary.
        for (e.MoveFirst(); !e.Eof();) {
            const int id = int(Broj(e, "Plt_Id"));
            elementi.insert(id, elementiListica(e, 0, id));
        }
        RecordSet& l = plate.rsLista;
        for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
            const int id = int(Broj(l, "Plt_Id"));
            const auto it = elementi.find(id);
            // A salary without element rows is left out on purpose of the lookup: StampaListica
            // then reads it by itself and prints nothing if there are still no rows. The bookmark
            // is taken while the cursor stands on the salary's row.
            if (it != elementi.end()) plata.insert(id, {l.bookmark(), std::move(*it)});
        }
    }

    // The employment's row as Vidi gives it (radi.rsLista there); null when it is not among
    // the run's employments or their read failed: it is then read alone.
    const RecordSet::Bookmark* rad(int radId) {
        if (!radiProcitano) {
            radiProcitano = true;
            // The result is not examined; whether rsLista is open decides. If it is not, radiRed
            // stays empty and each employment is looked up singly.
            radi.IzlistajObracuna(opIdPlata);
            RecordSet& l = radi.rsLista;
            if (l.IsOpen())
                for (l.MoveFirst(); !l.Eof(); l.MoveNext())
                    radiRed.insert(int(Broj(l, "Rad_Id")), l.bookmark());
        }
        const auto it = radiRed.constFind(radId);
        return it == radiRed.cend() ? nullptr : &*it;
    }
    bool radiProcitano = false;
    // Kept as a member because the bookmarks in radiRed point into its rsLista, which
    // StampaListica also reads the employment's fields from.
    clsRadi radi;
    QHash<int, RecordSet::Bookmark> radiRed;

    // The person's loans of the run in the list's order; null when their read failed: they are
    // then read alone.
    const std::vector<Kredit>* kreditiOsobe(int flId) {
        if (!kreditiProcitano) {
            kreditiProcitano = true;
            clsKreditiRadnika k;
            k.IzlistajKrediteZaIzborObracuna(opIdPlata);
            RecordSet& l = k.rsRate;
            // Without the Fl_Id column the loans could not be told apart by person, so such a list
            // counts as not read.
            kreditiCitani = l.IsOpen() && l.indeksPolja(s("Fl_Id")) >= 0;
            if (kreditiCitani)
                for (l.MoveFirst(); !l.Eof(); l.MoveNext())
                    krediti[int(Broj(l, "Fl_Id"))].push_back(kreditIz(l));
        }
        if (!kreditiCitani) return nullptr;
        // A person without loans gets this empty list, not null, since null would make the caller
        // query the database again. It is static so that the pointer outlives the call.
        static const std::vector<Kredit> kNema;
        const auto it = krediti.constFind(flId);
        return it == krediti.cend() ? &kNema : &*it;
    }
    bool kreditiProcitano = false, kreditiCitani = false;
    QHash<int, std::vector<Kredit>> krediti;

    // The person's salary account as RacunZaPlate(0, flId) chooses it: the first account by
    // Tr_Id marked for the salary that is the person's or legal person 0's; null when the read
    // failed: it is then read alone.
    const stampaPlata::RacunZaPlatu* racun(int flId) {
        if (!racuniProcitani) {
            racuniProcitani = true;
            plate.IzlistajRacune(opIdPlata);
            RecordSet& l = plate.rsRacuni;
            racuniCitani = l.IsOpen() && l.indeksPolja(s("Tr_Za_Platu")) >= 0;
            if (racuniCitani) {
                // Set before the walk, so the places counted in i are places among the salary
                // accounts alone. Only their order matters, as they are compared with each other
                // below.
                l.setFilter(s("Tr_Za_Platu = 1"));
                int i = 0;
                for (l.MoveFirst(); !l.Eof(); l.MoveNext(), ++i) {
                    const stampaPlata::RacunZaPlatu r{UYu(Tekst(l, "Tr_Broj")),
                                                      UYu(Tekst(l, "Banka"))};
                    const QVariant pl = vrednost(l, "Pl_Id");
                    // A null Pl_Id is ruled out before the comparison, so that only a stored 0
                    // marks legal person 0. Once opsti is set, later rows of this kind are passed
                    // over.
                    if (opsti < 0 && !pl.isNull() && Broj(l, "Pl_Id") == 0) {
                        opsti = i;
                        opstiRacun = r;
                    }
                    const int fl = int(Broj(l, "Fl_Id"));
                    // The first account of a person is kept and later ones are ignored; plain
                    // insert would replace it with the last.
                    if (!vrednost(l, "Fl_Id").isNull() && !racuni.contains(fl))
                        racuni.insert(fl, {i, r});
                }
            }
        }
        if (!racuniCitani) return nullptr;
        const auto it = racuni.constFind(flId);
        // The earlier place wins. With the person's account at place 4 and the general one at 2,
        // the general one is returned; with the person's at 1, the person's is. If the same row is
        // both, the places are equal and opstiRacun holds that very account.
        if (it != racuni.cend() && (opsti < 0 || it->first < opsti)) return &it->second;
        // Also reached when neither account exists: the result is then an empty account and not
        // null, which tells the caller that the answer is known and no further read is needed.
        return &opstiRacun;
    }
    bool racuniProcitani = false, racuniCitani = false;
    int opsti = -1;                        // the place of legal person 0's first account
    stampaPlata::RacunZaPlatu opstiRacun;  // empty without one
    QHash<int, std::pair<int, stampaPlata::RacunZaPlatu>> racuni;  // by Fl_Id: place, account

    // Separate from opIdPlata: this is the run whose row is held in obracun, and the two are set
    // together in StampaListica. It follows the salary being printed, so it may differ from the
    // run the batch was opened for.
    int opId = 0;
    std::unique_ptr<clsObracunPlata_BUS> obracun;  // the run of opId
    std::optional<stampaPlata::Platilac> firma;
    // Tested with isNull and not isEmpty, so an empty but non-null setting counts as read.
    QString folder;  // null until read
    bool folderPostoji = false;
};

// Nothing is read yet; the first StampaListica triggers the reads. A batch already open is
// replaced and its data dropped. Changes made in the database after a part was read do not show on
// the slips until a new batch begins.
void clsStampa::PocniSkupListica(int lngOpId) {
    skup_ = std::make_shared<SkupListica>();
    skup_->opIdPlata = lngOpId;
}

// Frees all that the batch holds; from then on StampaListica reads everything for each slip
// itself.
void clsStampa::ZavrsiSkupListica() { skup_.reset(); }

void clsStampa::StampaSvihListica() {
    int id = 0;
    StampaSvihListica(id);
}

// Prints through StampaListica one salary at a time and opens no batch itself: skup_ is used as
// the caller left it.
void clsStampa::StampaSvihListica(int& lngOpId) {
    okvirStampe::Stampaj(kIzvor, s("StampaSvihListica"), [&] {
        if (!stampaPlata::ResiObracun(lngOpId)) return;
        clsPlata_BUS plate;
        if (plate.Izlistaj(lngOpId) == 0) return;
        RecordSet& l = plate.rsLista;
        if (!l.IsOpen() || l.RecordCount() == 0) return;
        // Asked once, before the loop, and the answer goes for all slips of the run.
        bool poslodavac = stampaPlata::Pitaj(
            s("Listi}"), s("@elite li da se prika`u i doprinosi na teret poslodavca?"));
        for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
            // These are variables because StampaListica takes its arguments by reference; being
            // declared inside the loop, they start afresh for each salary.
            int plt = int(Broj(l, "Plt_Id"));
            bool pregled = false, html = false;
            StampaListica(plt, pregled, poslodavac, html);
        }
    });
}

QString clsStampa::FolderListica() {
    const QChar sep = QDir::separator();
    // The data folder: the program folder without its "Aplikacija" level.
    const QString koren =
        QString(sesija().strProgramPath).remove(sep + s("Aplikacija"), Qt::CaseSensitive);
    // The default sits beside the program folder: a program path of D:\Prog\Aplikacija gives
    // D:\Prog\HTML\Listici.
    const QString podrazumevano = koren + sep + s("HTML") + sep + s("Listici");
    // Without an ini file there is nothing to look up; with one, the Listici entry of its Plate
    // section takes precedence and the default is passed along as the fallback.
    if (sesija().strIniFile.isEmpty()) return podrazumevano;
    return modOpsti::CitajIni(sesija().strIniFile, s("Plate"), s("Listici"), podrazumevano);
}

void clsStampa::StampaListica() {
    int plt = 0;
    bool pregled = true, poslodavac = false, html = false;
    StampaListica(plt, pregled, poslodavac, html);
}

// With lngPltId 0 the user picks the run and the worker, and both the salary found and the answer
// about employer contributions are written back to the caller's variables. With an id given,
// neither is changed. blnPreview has no effect when the slip goes to HTML.
void clsStampa::StampaListica(int& lngPltId, bool& blnPreview, bool& blnDoprinosiPoslodavca,
                              bool& blnIzvozUHtml) {
    okvirStampe::Stampaj(kIzvor, s("StampaListica"), [&] {
        if (lngPltId == 0) {
            // Both choosers are shown, even when the first is cancelled.
            const int opId = stampaPlata::IzaberiObracun();
            const std::unique_ptr<QObject> f = modMetod::PrikaziIzbor(s("F_Radnici_Izbor"));
            // A missing form counts as worker 0; the lookup still runs, and an id below 1 from it
            // leads to the message.
            int radId = f ? f->property("Rad_Id").toInt() : 0;
            lngPltId = clsPlata_BUS().DajIdPlateRadnika(opId, radId);
            if (lngPltId < 1) {
                modOpsti::PrikaziPoruku(2, 2, s("Listi}"), s("Nepostoje}i radnik!"));
                return;
            }
            blnDoprinosiPoslodavca = stampaPlata::Pitaj(
                s("Listi}"), s("@elite li da se prika`u i doprinosi na teret poslodavca?"));
        }
        if (lngPltId < 1) return;
        clsPlata_BUS plata;
        RecordSet* zaglavlje = &plata.rsJedno;
        std::vector<stampaPlata::StavkaListica> ulaz;
        if (const SkupListica::Plata* iz = skup_ ? skup_->nadji(lngPltId) : nullptr) {
            zaglavlje = &skup_->plate.rsLista;
            // Moves the cursor of the batch's shared list. p refers to this row until the slip is
            // finished, so nothing in between may move plate.rsLista; racun() does not, as it
            // walks plate.rsRacuni.
            zaglavlje->setBookmark(iz->red);
            ulaz = iz->elementi;
        } else {
            if (plata.Vidi(lngPltId) == 0) return;
            if (!zaglavlje->IsOpen() || zaglavlje->RecordCount() == 0)
                okvirStampe::Neuspeh("Plata");
            zaglavlje->MoveFirst();
            clsStavkePlata_BUS stavke;
            if (stavke.Izlistaj(lngPltId) == 0) return;
            RecordSet& e = stavke.rsLista;
            if (!e.IsOpen() || e.RecordCount() == 0) return;
            // No salary id is passed, so the rows are taken from the first to the last; Izlistaj
            // has already been given the salary.
            ulaz = elementiListica(e, e.RecordCount());
        }
        RecordSet& p = *zaglavlje;
        const bool html = blnIzvozUHtml;
        // A text as the layout keeps it; in the HTML file in plain letters.
        const auto zaListic = [html](const QString& t) {
            return html ? modFont::BezKvacica(UYu(t)) : UYu(t);
        };
        const int opId = int(Broj(p, "Op_Id"));
        const int flId = int(Broj(p, "Fl_Id"));
        const int radId = int(Broj(p, "Rad_Id"));
        const QString ime = UYu(Tekst(p, "FL_PREZIME") + u' ' + Tekst(p, "FL_IME"));
        const QString jmbg = Tekst(p, "Fl_JMBG").trimmed();
        // The file's name is the JMBG: 13 digits and nothing else reach the path.
        static const QRegularExpression kJmbg(s("^[0-9]{13}$"));
        // Applies to HTML alone, since a slip that is not exported needs no file name. An empty
        // JMBG fails the test as well.
        if (html && !kJmbg.match(jmbg).hasMatch()) {
            modOpsti::PrikaziPoruku(
                2, 2, s("Listi}"),
                s("Radnik ") + ime + s(" nema ispravan JMBG; listi} nije izvezen."));
            return;
        }
        std::unique_ptr<clsObracunPlata_BUS> procitan;
        // The run's row is read again when there is no batch, when the batch holds none yet, or
        // when it holds another run's. The batch is updated after a successful read, so a failure
        // leaves its former row in place.
        if (!skup_ || !skup_->obracun || skup_->opId != opId) {
            procitan = std::make_unique<clsObracunPlata_BUS>();
            if (!obracun(*procitan, opId)) return;
            if (skup_) {
                skup_->opId = opId;
                skup_->obracun = std::move(procitan);
            }
        }
        // After the move above procitan is null, which selects the batch's copy. Without a batch
        // procitan owns the row and must live to the end of this body, because op refers into it.
        const RecordSet& op = (procitan ? procitan : skup_->obracun)->rsJedno;
        clsRadi radi;
        // The employments were read for opIdPlata, so a salary of another run must not look among
        // them.
        const RecordSet::Bookmark* izSkupa =
            skup_ && skup_->opIdPlata == opId ? skup_->rad(radId) : nullptr;
        if (izSkupa)
            skup_->radi.rsLista.setBookmark(*izSkupa);
        else
            radi.Vidi(radId);
        RecordSet& rad = izSkupa ? skup_->radi.rsLista : radi.rsJedno;
        // Without an employment row the slip is still printed, with job, education and coefficient
        // left blank and bezPoreza false.
        const bool imaRad = modStandardneFunkcije::ImaTekuciSlog(rad);
        const bool bezPoreza =
            imaRad && modStandardneFunkcije::DajBrojPolja(rad.value(s("Rad_Bez_Poreza"))) != 0;

        double casovi = 0;
        // The tax base is given as a function, so the query behind it runs only if RedoviListica
        // calls it. casovi is handed over here and used again for txtVrednostCasa, so this call
        // has to come first.
        const std::vector<stampaPlata::StavkaListica> redovi = stampaPlata::RedoviListica(
            ulaz, blnDoprinosiPoslodavca, bezPoreza,
            [&] { return clsStavkePlata_DAL().DajVrednostPoNazivu(lngPltId, s("OSNOVICA_POREZ")); },
            casovi);

        RecordSet linije = rptPlate::NoviRsElemenata(200, false);
        for (const stampaPlata::StavkaListica& st : redovi) {
            linije.dodajRed({st.redBr, st.podRedBr, zaListic(st.naziv), st.procenat, st.casova,
                             st.bodova, st.dinara});
            // The KREDITI line itself has already been added, so the loans come directly beneath
            // it.
            if (st.kod != s("KREDITI")) continue;
            // Under the loans' element, each loan of the run with a debt or an instalment.
            std::vector<Kredit> procitani;
            const std::vector<Kredit>* krediti =
                skup_ && skup_->opIdPlata == opId ? skup_->kreditiOsobe(flId) : nullptr;
            if (!krediti) {
                clsKreditiRadnika k;
                k.IzlistajKrediteZaIzbor(flId, opId);
                for (k.rsRate.MoveFirst(); !k.rsRate.Eof(); k.rsRate.MoveNext())
                    procitani.push_back(kreditIz(k.rsRate));
                // procitani is declared outside this block so that the pointer remains valid in
                // the loop below.
                krediti = &procitani;
            }
            for (const Kredit& kr : *krediti) {
                // Skipped only if both are zero or less: a debt of 0 with an instalment of 500 is
                // still printed, and so is a debt of 500 without an instalment.
                if (kr.dug <= 0 && kr.rata <= 0) continue;
                const QString tekst = s("   -   ") + zaListic(kr.naziv) + s(", Saldo: ") +
                                      report::formatirajBroj(kr.dug, QString());
                // The debt goes into the text and the instalment into the amount column; the nulls
                // leave percentage, hours and points empty.
                linije.dodajRed({0, 0, tekst, QVariant(), QVariant(), QVariant(), kr.rata});
            }
        }
        linije.zavrsiUcitavanje();

        // Must precede the next line, which dereferences skup_->firma whenever there is a batch.
        if (skup_ && !skup_->firma) skup_->firma = stampaPlata::UcitajPlatioca();
        const stampaPlata::Platilac firma = skup_ ? *skup_->firma : stampaPlata::UcitajPlatioca();
        const stampaPlata::RacunZaPlatu* racunSkupa =
            skup_ && skup_->opIdPlata == opId ? skup_->racun(flId) : nullptr;
        const stampaPlata::RacunZaPlatu racun =
            racunSkupa ? *racunSkupa : stampaPlata::RacunZaPlate(0, flId);
        // Either part is enough; an account with neither number nor bank counts as none and leaves
        // both account texts empty.
        const bool imaRacun = !racun.broj.isEmpty() || !racun.banka.isEmpty();
        const QString m = stampaPlata::MesecIGodina(mesecObracuna(op));
        const QString tipIR = sesija().strTipIR;
        const double start = Broj(p, "Plt_Start");
        report::Izvestaj r = rptPlate::rptPlata();
        const auto postavi = [&](const char* objekat, const QString& t) { Postavi(r, objekat, t); };
        postavi("txtFirma", firma.naziv);
        postavi("txtMaticniBroj", firma.maticniBroj);
        postavi("lblNaslov", s("Obra~unska lista zarade radnika za: ") + m + s("; ") +
                                 UYu(Tekst(op, "Top_Oznaka").trimmed()));
        postavi("txtIme", ime);
        postavi("txtIme1", ime);
        postavi("txtAdresa", UYu(Tekst(p, "Fl_Adresa")));
        postavi("txtRadnoMesto", imaRad ? UYu(Tekst(rad, "Rm_NAZIV")) : QString());
        postavi("txtSSS", imaRad ? UYu(Tekst(rad, "Sss_NAZIV")) : QString());
        const QDateTime mesec = mesecObracuna(op);
        // A row from the batch already holds what the calculation needs, so it is computed from
        // there as of the run's month, with a null for an invalid date; otherwise DajStaz works
        // from the employment's id.
        postavi(
            "txtRadniStaz",
            stampaPlata::TekstStaza(
                izSkupa ? payroll::StazNaDan(rad, mesec.isValid() ? QVariant(mesec) : QVariant())
                        : radi.DajStaz(radId, mesec)));
        postavi("txtMesec", m + s("; "));
        // The slip shows the net point value when this one is not positive, e.g. 0 and 12.5 show
        // 12.5. VrednostCasa below receives the plain bod, without that substitution.
        const double bod = Broj(op, "Op_Vrednost_Boda");
        postavi(
            "txtVrednostBoda",
            report::formatirajBroj(bod > 0 ? bod : Broj(op, "Op_Vrednost_Neto_Boda"), QString()));
        postavi("txtStart", report::formatirajBroj(start, QString()));
        postavi("txtPFC", report::formatirajBroj(Broj(op, "Op_PFC"), QString()));
        postavi("txtVrednostCasa",
                stampaPlata::VrednostCasa(tipIR, bod, start, Broj(op, "Op_Vrednost_Casa"),
                                          Broj(op, "Op_PFC"), Broj(op, "Op_Topli_Obrok"), casovi));
        postavi("txtTR", imaRacun ? racun.broj + u':' + racun.banka : QString());
        postavi("txtTR1",
                imaRacun ? s("Teku}i ra~un:") + racun.broj + u':' + racun.banka : QString());
        const double koef = imaRad ? Broj(rad, "Rm_Koeficijent_Slozenosti") : 0;
        // The value and its label are shown or hidden together, so a missing or zero coefficient
        // leaves no lone label.
        if (koef > 0) postavi("txtKoeficijent", report::formatirajBroj(koef, s("##,##0.00")));
        Prikazi(r, "txtKoeficijent", koef > 0);
        Prikazi(r, "lblKoeficijent", koef > 0);
        const bool nalog = tipIR == s("TORVIS") && imaRacun;
        Prikazi(r, "Section6", nalog);
        if (nalog)
            postavi("txtIznosZaIsplatu",
                    report::formatirajBroj(Broj(p, "Za_Isplatu"), s("##,##0.00")));
        Prikazi(r, "secLinijaZaglavlja", html);
        Prikazi(r, "secLinijaZaHtml", html);
        // Runs after all texts are set, because it rewrites what the objects hold at that moment;
        // a text set later would keep its diacritics. A name without an object in the report is
        // skipped.
        if (html)
            for (const char* t : stampaPlata::kTekstoviListicaBezKvacica)
                if (report::Objekat* obj = r.objekat(s(t)))
                    obj->tekst = modFont::BezKvacica(obj->tekst);
        const std::shared_ptr<report::StranicaModel> model = r.slozi(linije);
        if (!html) return okvirStampe::Predaj(model, blnPreview);
        if (skup_ && skup_->folder.isNull()) skup_->folder = FolderListica();
        const QString folder = skup_ ? skup_->folder : FolderListica();
        // The name depends on the JMBG alone, so two slips of the same person lead to the same
        // path.
        const QString fajl = QDir(folder).filePath(jmbg + s(".html"));
        bool imaFolder = skup_ && skup_->folderPostoji;
        // mkpath also succeeds for a folder that already exists. Success is remembered for the
        // batch, while after a failure the next slip tries again.
        if (!imaFolder) imaFolder = QDir().mkpath(folder);
        if (skup_) skup_->folderPostoji = imaFolder;
        if (!imaFolder || !report::IzveziHtml(*model, fajl, modFont::BezKvacica(ime)))
            okvirStampe::Neuspeh(qPrintable(s("Listi} nije upisan: ") + fajl));
    });
}

}  // namespace zorel
