/*
 * Runs a document register from its Dokument description, whose table and column names, messages
 * and switches decide how listing, posting, copying and printing behave. Commands on a document
 * take the id of the current row and test the posted flags in the database, not in the grid, which
 * may be out of date. After a single posting the header row is read again through OsveziZaglavlje;
 * after a walk over many rows the whole list is loaded with Ucitaj and the items with
 * ucitajStavke. Calculation prints come from a table shared by all registers, keyed by document
 * code and kind.
 */
#include "stock/dokumenti/RegistarDokumenta.h"

#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "masterdata/organizacija/clsMagacin.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/modLager.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QCloseEvent>
#include <QHash>
#include <QMenu>
#include <QTableView>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

// By document code and kind.
QHash<QPair<QString, QString>, RegistarDokumenta::Kalkulacija>& kalkulacije() {
    static QHash<QPair<QString, QString>, RegistarDokumenta::Kalkulacija> k;
    return k;
}

// A column that the document does not declare, or that the set lacks, counts as 0, so a register
// without a destination location needs no special case in Lista.
int ceoBroj(const RecordSet& rs, const QString& polje) {
    return polje.isEmpty() || rs.indeksPolja(polje) < 0 ? 0 : rs.value(polje).toInt();
}

}  // namespace

RegistarDokumenta::RegistarDokumenta(Registar::Opis opis, Dokument dokument, QWidget* parent)
    : Registar(std::move(opis), parent), dok_(std::move(dokument)) {
    // The selection starts as the whole current calendar year, 1 January to 31 December, so
    // documents dated later this year are listed too.
    const QDate danas = Sat::danas();
    selekcija.od = QDate(danas.year(), 1, 1);
    selekcija.doDana = QDate(danas.year(), 12, 31);
}

RegistarDokumenta::Dokument RegistarDokumenta::poPrefiksima(const char* kod, const char* zaglavlje,
                                                            const char* zp, const char* stavke,
                                                            const char* sp) {
    // Names are the prefix plus a fixed ending: a header prefix "Abc" gives "Abc_Id" and
    // "Abc_Br_Dok". Members not set here keep their defaults, so locations, messages and switches
    // are left to the caller.
    const auto z = [&](const char* o) -> QString { return QLatin1String(zp) + QLatin1String(o); };
    const auto st = [&](const char* o) -> QString { return QLatin1String(sp) + QLatin1String(o); };
    Dokument d;
    d.kod = QLatin1String(kod);
    d.tabela = QLatin1String(zaglavlje);
    d.kljuc = z("_Id");
    d.tabelaStavki = QLatin1String(stavke);
    d.kljucStavke = st("_Id");
    d.redBr = z("_Red_Br");
    d.redBrStavke = st("_Red_Br");
    d.brDok = z("_Br_Dok");
    d.datum = z("_Datum");
    d.proknjizenoRob = z("_Proknjizeno_Rob");
    d.proknjizenoFin = z("_Proknjizeno_Fin");
    d.storno = z("_Storno");
    d.kolicina = st("_Kolicina");
    return d;
}

bool RegistarDokumenta::Prolazi(const Uslovi& sel, int lngId, int id, int zlgIzvor, int magIzvor,
                                int zlgPonor, int magPonor, const QDate& datum) {
    // A given id overrules the rest of the selection. Otherwise an id of 0 or an invalid date sets
    // no limit, and both ends of the period belong to it. A selected location 3 drops a row whose
    // location is 0, and a row without a valid date falls out as soon as a start is set.
    if (lngId > 0) return id == lngId;
    if (sel.zlgIdIzvor > 0 && sel.zlgIdIzvor != zlgIzvor) return false;
    if (sel.magIdIzvor > 0 && sel.magIdIzvor != magIzvor) return false;
    if (sel.zlgIdPonor > 0 && sel.zlgIdPonor != zlgPonor) return false;
    if (sel.magIdPonor > 0 && sel.magIdPonor != magPonor) return false;
    if (sel.od.isValid() && datum < sel.od) return false;
    if (sel.doDana.isValid() && datum > sel.doDana) return false;
    return true;
}

void RegistarDokumenta::registrujKalkulaciju(const QString& kod, Kalkulacija k,
                                             const QString& vrsta) {
    // A second registration under the same code and kind replaces the first.
    kalkulacije().insert({kod, vrsta}, std::move(k));
}
void RegistarDokumenta::odjaviKalkulaciju(const QString& kod, const QString& vrsta) {
    kalkulacije().remove({kod, vrsta});
}
RegistarDokumenta::Kalkulacija RegistarDokumenta::kalkulacija(const QString& kod,
                                                              const QString& vrsta) {
    // An unknown key gives an empty function, which StampajKalkulaciju tests before calling.
    return kalkulacije().value({kod, vrsta});
}

int RegistarDokumenta::tekuciId() const {
    // 0 stands for no current row; the commands test for it before they touch the database.
    return tekuciRed() < 0 ? 0 : vrednost(dok_.kljuc).toInt();
}

RecordSet RegistarDokumenta::Lista() {
    Uslovi sel = selekcija;
    // One document is listed whatever its date.
    if (lngId > 0) sel.od = sel.doDana = QDate();
    RecordSet iz = Izlistaj(sel);
    RecordSet rs = NoviSkup();
    if (iz.IsOpen())
        for (RecordSet z = iz.Clone(); !z.Eof(); z.MoveNext()) {
            // Each row is tested again here, so the list is right even where Izlistaj gives more
            // rows than the selection asks for.
            if (!Prolazi(sel, lngId, z.value(dok_.kljuc).toInt(), ceoBroj(z, dok_.zlgIzvor),
                         ceoBroj(z, dok_.magIzvor), ceoBroj(z, dok_.zlgPonor),
                         ceoBroj(z, dok_.magPonor), DajDatumPolja(z.value(dok_.datum)).date()))
                continue;
            DodajUSkup(z, rs);
        }
    // Also reached when Izlistaj gave no open set; the register then shows an empty list.
    rs.zavrsiUcitavanje();
    return rs;
}

void RegistarDokumenta::closeEvent(QCloseEvent* e) {
    Registar::closeEvent(e);
    // The limit to one document ends with the window. A refused close keeps it, because the window
    // still shows that document.
    if (e->isAccepted()) lngId = 0;
}

void RegistarDokumenta::ucitajStavke(int stavkaId) {
    // A register whose lines have a screen of their own has no items grid.
    if (!gridStavki()) return;
    // Loads the lines of the current header, then goes back to the line with stavkaId. If that
    // line is gone, or no id is given, the first row becomes current.
    OsveziStavke();
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (!m || !m->recordSet().IsOpen()) return;
    const int k = m->recordSet().indeksPolja(dok_.kljucStavke);
    int red = 0;
    if (stavkaId > 0 && k >= 0)
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, k).data(Qt::EditRole).toInt() == stavkaId) red = r;
    lista::PostaviRed(gridStavki(), red);
}

void RegistarDokumenta::OsveziZaglavlje() {
    if (tekuciRed() < 0) return;
    // The id of the current line is taken before anything is reloaded; afterwards the grid could
    // no longer tell which line it was.
    const int stavka = gridStavki() ? StavkeRegistra::vrednost(
                                          gridStavki(), dok_.kljucStavke.toLatin1().constData())
                                          .toInt()
                                    : 0;
    const RecordSet red = ProcitajJedan(tekuciId());
    // If the document cannot be read, the row stays as it was.
    if (red.IsOpen()) OsveziRed(red);
    ucitajStavke(stavka);
}

void RegistarDokumenta::DodajNov(int id) {
    if (id <= 0) return;
    DodajRed(ProcitajJedan(id));
    // An active filter can hide the new row and leave the list empty. The filter is then taken
    // off, so that there is a current row for the items to load from.
    if (brojRedova() == 0 && filterPrikazan()) {
        PrikaziFilter(false);
        Zadnji();
    }
    ucitajStavke();
}

// Reads the stored value of one column for one document, past the grid. Table and column names
// cannot be bound as parameters, so they are checked against the database and quoted, and only the
// id is bound. A Null converts to 0.
int RegistarDokumenta::brojKolone(int id, const QString& kolona) {
    const QSqlDatabase db = modBaza::cnBaza();
    const QString t = Sql::proveriTabelu(db, dok_.tabela);
    return Sql::skalar(db,
                       s("SELECT ") + Dijalekt::navedi(Sql::proveriKolonu(db, t, kolona)) +
                           s(" FROM ") + Dijalekt::navedi(t) + s(" WHERE ") +
                           Dijalekt::navedi(Sql::proveriKolonu(db, t, dok_.kljuc)) + s(" = :Id"),
                       {{s(":Id"), id}})
        .toInt();
}

bool RegistarDokumenta::zastavica(int id, const QString& kolona) {
    // Any number but 0 counts as set, so a flag stored as -1 and one stored as 1 read alike.
    return brojKolone(id, kolona) != 0;
}

std::unique_ptr<QObject> RegistarDokumenta::PrikaziIzbor(
    const char* forma, std::initializer_list<std::pair<const char*, QVariant>> p) {
    return modMetod::PrikaziIzbor(QLatin1String(forma), p);
}

// True means there is a current document and it is not posted to stock. If the stored flag says
// posted, the row is read again first, since the grid may still show the state from before the
// posting.
bool RegistarDokumenta::nijeProknjizen() {
    const int id = tekuciId();
    if (id <= 0) return false;
    if (!zastavica(id, dok_.proknjizenoRob)) return true;
    const RecordSet red = ProcitajJedan(id);
    if (red.IsOpen()) OsveziRed(red);
    return false;
}

// Builds the posting menu and sorts its actions on the way: unposting ones go into
// rasknjizavanja_, forced ones into nasilne_. primeniRezim works on these two lists, so a new
// action of either kind must be added to its list as well.
QMenu* RegistarDokumenta::napraviMeniKnjizenja() {
    QMenu* knj = meniNaTraci("mnuKnjizenja", "Knjizenja..");
    stavkaMenija(knj, "mnuKnjizenje", "Knjizenje u robno", [this] { KnjizenjeURobno(); });
    stavkaMenija(knj, "mnuProknjiziSveURobno", dok_.meniSvih.constData(),
                 [this] { KnjizenjeSvihURobno(); });
    rasknjizavanja_ << stavkaMenija(knj, "mnuRasknjizi", "Rasknjizavanje iz robnog",
                                    [this] { RasknjizavanjeIzRobnog(); });
    knj->addSeparator();
    stavkaMenija(knj, "mnuKnjizenjeFin", "Proknjizi u finansijsko",
                 [this] { ProknjiziUFinansijsko(); });
    stavkaMenija(knj, "mnuProknjiziSveUFin", "Proknjizi SVE u finansijsko",
                 [this] { ProknjiziSveUFinansijsko(); });
    rasknjizavanja_ << stavkaMenija(knj, "mnuRasknjizavanjeFin", "Rasknjizavanje iz finansijskog",
                                    [this] { RasknjiziIzFinansijskog(); });
    rasknjizavanja_ << stavkaMenija(knj, "mnuRasknjiziSveIzFin", "Rasknjizi sve iz finansijskog",
                                    [this] { RasknjiziSveIzFinansijskog(); });
    knj->addSeparator();
    stavkaMenija(knj, "mnuStorniranje", "Storniranje", [this] { Storniraj(); });
    // The separator goes into nasilne_ too, so it disappears together with the forced commands
    // below it.
    QAction* crta = knj->addSeparator();
    crta->setObjectName(s("mnuNasilnaCrta"));
    nasilne_ << crta;
    nasilne_ << stavkaMenija(knj, "mnuNasilnoKnjizenje", "Nasilno knjizenje",
                             [this] { NasilnoKnjizenje(); });
    nasilne_ << stavkaMenija(knj, "mnuNasilnoRasknjizavanje", "Nasilno rasknjizavanje",
                             [this] { NasilnoRasknjizavanje(); });
    return knj;
}

void RegistarDokumenta::primeniRezim() {
    // Forced commands are hidden, while unposting ones stay visible but disabled. This changes
    // only the menu; the handlers repeat the same tests when they run, so a session state that
    // changed since then still counts.
    for (QAction* a : nasilne_)
        a->setVisible(sesija().blnServisniRezim ||
                      (dok_.nasilnoBezPrisutnog && !sesija().blnPrisutan));
    for (QAction* a : rasknjizavanja_) a->setEnabled(!sesija().blnJednosmernoKnjizenje);
}

// ---- Stock posting

namespace {
// The title for messages about the posted state falls back to the document's general title.
const QString& naslovStanjaDokumenta(const RegistarDokumenta::Dokument& d) {
    return d.poruke.naslovStanja.isEmpty() ? d.naslov : d.poruke.naslovStanja;
}
}  // namespace

bool RegistarDokumenta::ProknjiziURobno(int id) {
    // The stored flag decides, so a document posted since the list was loaded is not posted a
    // second time. False covers both this refusal and a posting that failed.
    if (zastavica(id, dok_.proknjizenoRob)) {
        modOpsti::PrikaziPoruku(2, 2, naslovStanjaDokumenta(dok_), dok_.poruke.vecProknjizen);
        return false;
    }
    return Proknjizi(id);
}

void RegistarDokumenta::KnjizenjeURobno() {
    const int id = tekuciId();
    if (id <= 0) return;
    const bool proknjizen = ProknjiziURobno(id);
    // The header is read again whatever the outcome, because a refusal can mean that the grid
    // shows an old flag.
    OsveziZaglavlje();
    if (proknjizen) grid()->setFocus();
}

namespace {
// The ids and ordinals of the shown rows from the current one to the end.
std::vector<std::pair<int, QString>> redoviOdTekuceg(RegistarDokumenta& r) {
    // Ids and ordinals are copied out before the walk starts, so the postings do not disturb it.
    // The current row's index is counted over the shown rows: with ten rows and index 3, rows 3 to
    // 9 are taken, seven in all.
    const RecordSet rs = modRs::PrikazaniRedovi(r.grid());
    const int od = r.tekuciRed();
    std::vector<std::pair<int, QString>> redovi;
    if (od < 0 || !rs.IsOpen()) return redovi;
    int i = 0;
    for (RecordSet z = rs.Clone(); !z.Eof(); z.MoveNext(), ++i)
        if (i >= od)
            redovi.emplace_back(z.value(r.dokument().kljuc).toInt(),
                                DajTekstPolja(z.value(r.dokument().redBr)));
    return redovi;
}

// From the current row to the end of the shown list: three-way question per row; "Da" runs,
// "Odustajem" stops, any other answer skips.
void odTekuceg(RegistarDokumenta& r, const QString& pitanje, const QString& naslov,
               const std::function<void(int)>& f) {
    for (const auto& [id, rbr] : redoviOdTekuceg(r)) {
        // The ordinal at the end of the question tells the user which document it is about.
        // Stopping ends only the walk; documents already run stay as they are.
        const int odgovor = modOpsti::PrikaziPoruku(5, 3, naslov, pitanje + rbr);
        if (odgovor == modOpsti::IzlazOdustajem) break;
        if (odgovor == modOpsti::IzlazDa) f(id);
    }
}
}  // namespace

// Posts many documents in one of two ways. The walks begin at the current row and ask per document
// or not at all; the single question covers the whole shown list from its first row.
void RegistarDokumenta::KnjizenjeSvihURobno() {
    using S = Dokument::SviURobno;
    if (dok_.sviURobno != S::JednoPitanje) {
        // A refusal does not stop the walk; each posting reports its own.
        if (dok_.sviURobno == S::PitanjePoDokumentu)
            odTekuceg(*this, dok_.poruke.proknjizitiBr, dok_.poruke.naslovKnjizenja,
                      [this](int id) { ProknjiziURobno(id); });
        else
            for (const auto& r : redoviOdTekuceg(*this)) ProknjiziURobno(r.first);
        // The row index is kept from before the reload, so the user returns to the same place
        // unless the document asks for the first row.
        const int red = tekuciRed();
        Ucitaj();
        if (dok_.posleSvihPrvi)
            Prvi();
        else if (red >= 0)
            PostaviRed(red);
        return ucitajStavke();
    }
    // Only "Ne" stops it (the close box posts too), or only "Da" goes on.
    const int odgovor = modOpsti::PrikaziPoruku(3, 3, dok_.naslov, dok_.poruke.sve);
    if (dok_.sviSamoNaDa ? odgovor != modOpsti::IzlazDa : odgovor == modOpsti::IzlazNe) return;
    const RecordSet rs = modRs::PrikazaniRedovi(grid());
    // Documents that the grid shows as posted are left out without a message. The ids are
    // collected before the first posting, and each flag is then read again from the database,
    // since it may have been set in the meantime.
    std::vector<int> ids;
    if (rs.IsOpen())
        for (RecordSet r = rs.Clone(); !r.Eof(); r.MoveNext())
            if (!DajLogickoPolja(r.value(dok_.proknjizenoRob)))
                ids.push_back(r.value(dok_.kljuc).toInt());
    // A failure does not stop the walk; the posting reports its own.
    for (int id : ids)
        if (!zastavica(id, dok_.proknjizenoRob)) Proknjizi(id);
    Ucitaj();
    ucitajStavke();
}

void RegistarDokumenta::RasknjizavanjeIzRobnog() {
    // Tested here as well as in the menu, which reflects the session only as it was when
    // primeniRezim last ran.
    if (sesija().blnJednosmernoKnjizenje) return;
    const int id = tekuciId();
    if (id <= 0) return;
    if (!zastavica(id, dok_.proknjizenoRob)) {
        modOpsti::PrikaziPoruku(2, 2, naslovStanjaDokumenta(dok_), dok_.poruke.nijeProknjizen);
        // The grid offered a document that is no longer posted, so its row is brought up to date.
        return OsveziZaglavlje();
    }
    // This guard works only where the document type declares its message. With an empty
    // proknjizenFin, a ledger posting does not hold back the unposting from stock.
    if (!dok_.poruke.proknjizenFin.isEmpty() && zastavica(id, dok_.proknjizenoFin))
        return void(modOpsti::PrikaziPoruku(2, 2, dok_.naslov, dok_.poruke.proknjizenFin));
    // Likewise only for types that declare the link column; a value above 0 there means the
    // document is tied to another one and may not be unposted alone.
    if (!dok_.vezaMlp.isEmpty() && brojKolone(id, dok_.vezaMlp) > 0)
        return void(modOpsti::PrikaziPoruku(2, 2, dok_.naslov, dok_.poruke.vezanMlp));
    if (!Rasknjizi(id)) return;
    OsveziZaglavlje();
    grid()->setFocus();
}

namespace {
// The forced commands run in service mode (or, where the document says so, while the user is
// not present), checked when they run.
bool nasilnoDozvoljeno(const RegistarDokumenta::Dokument& d) {
    return sesija().blnServisniRezim || (d.nasilnoBezPrisutnog && !sesija().blnPrisutan);
}
}  // namespace

void RegistarDokumenta::NasilnoKnjizenje() {
    if (!nasilnoDozvoljeno(dok_) || tekuciId() <= 0) return;
    // Only the stock flag's column is handed over, so the ledger flag plays no part here. No
    // result is looked at, and the header is read again in any case.
    modLager::NasilnoProknjizi(dok_.naslov, dok_.tabela, dok_.proknjizenoRob, dok_.kljuc,
                               tekuciId());
    OsveziZaglavlje();
}

void RegistarDokumenta::NasilnoRasknjizavanje() {
    if (!nasilnoDozvoljeno(dok_) || tekuciId() <= 0) return;
    modLager::NasilnoRasknjizi(dok_.naslov, dok_.tabela, dok_.proknjizenoRob, dok_.kljuc,
                               tekuciId());
    OsveziZaglavlje();
}

// ---- Ledger posting

void RegistarDokumenta::proknjiziFin(int id, bool pitati) {
    // The guards run in order; the first that applies shows its message and ends the posting, so
    // the user sees one reason at a time.
    if (zastavica(id, dok_.proknjizenoFin))
        return void(modOpsti::PrikaziPoruku(2, 2, dok_.naslov, s("Dokument je ve} proknji`en")));
    // Applies only to types with finTekPosleRobnog, and only in one-way mode. The next test has
    // the same condition on the stock flag but holds in every mode, for types that declare the
    // nijeURobnom message.
    if (dok_.finTekPosleRobnog && sesija().blnJednosmernoKnjizenje &&
        !zastavica(id, dok_.proknjizenoRob))
        return void(
            modOpsti::PrikaziPoruku(2, 2, dok_.naslov, s("Dokument nije proknji`en u robno")));
    if (!dok_.poruke.nijeURobnom.isEmpty() && !zastavica(id, dok_.proknjizenoRob))
        return void(modOpsti::PrikaziPoruku(2, 2, dok_.naslov, dok_.poruke.nijeURobnom));
    // A summary's member is posted to the ledger with its summary.
    if (!dok_.zbirna.isEmpty() && brojKolone(id, dok_.zbirna) > 0)
        return void(modOpsti::PrikaziPoruku(2, 2, dok_.naslov, dok_.poruke.deoZbirne));
    // The number, date and description for the voucher are taken from a fresh read, not from the
    // grid.
    const RecordSet red = ProcitajJedan(id);
    if (!red.IsOpen()) return;
    clsDokument d;
    // The 0 asks for a new voucher, and the invalid last date leaves the posting date to the
    // document's date. The false keeps the offer to open the voucher out of this call; it is made
    // below instead.
    const int zkn = d.Proknjizi_U_Finansijsko(
        dok_.kod, id, DajTekstPolja(red.value(dok_.brDok)), dok_.kljuc, dok_.proknjizenoFin,
        DajDatumPolja(red.value(dok_.datum)), 0, false, SufiksKonta(id), QDateTime(),
        dok_.opisFin.isEmpty() ? QString() : DajTekstPolja(red.value(dok_.opisFin)));
    // The voucher is not offered after a failed posting, during a walk over many documents (pitati
    // is false), for types that switch the question off, or while the session works on another
    // connection than the one it started with.
    if (zkn <= 0 || !pitati || dok_.finBezPitanja ||
        sesija().strKonekcija != sesija().strKonekcijaPocetna)
        return;
    FinansijskoKnjizenje::Odluka o;
    o.naslov = dok_.kod;
    o.zknId = zkn;
    o.zatvoriOtvoreni = true;
    FinansijskoKnjizenje::Odluci(o);
}

void RegistarDokumenta::rasknjiziFin(int id) {
    // The mirror of the first test in proknjiziFin: a document without the ledger flag is reported
    // and left alone.
    if (!zastavica(id, dok_.proknjizenoFin))
        return void(modOpsti::PrikaziPoruku(2, 2, dok_.naslov, s("Dokument nije proknji`en")));
    const RecordSet red = ProcitajJedan(id);
    clsDokument().Rasknjizi_Iz_Finansijskog(dok_.kod, id, DajTekstPolja(red.value(dok_.brDok)),
                                            dok_.kljuc, dok_.proknjizenoFin);
}

QString RegistarDokumenta::SufiksKonta(int) { return QString(); }

void RegistarDokumenta::ProknjiziUFinansijsko() {
    const int id = tekuciId();
    if (id <= 0 || !dok_.finansijsko) return;
    proknjiziFin(id, true);
    // The row is read again even after a refusal, so the grid shows the stored flags.
    OsveziZaglavlje();
}

void RegistarDokumenta::RasknjiziIzFinansijskog() {
    if (sesija().blnJednosmernoKnjizenje || !dok_.finansijsko) return;
    const int id = tekuciId();
    if (id <= 0) return;
    rasknjiziFin(id);
    OsveziZaglavlje();
}

void RegistarDokumenta::ProknjiziSveUFinansijsko() {
    if (!dok_.finansijsko) return;
    // A "Da" posts everything from the current row on without further questions. Any other answer
    // does not end the command but leads to the question per document, as does a type without this
    // message.
    if (!dok_.poruke.sveFinBezPotvrde.isEmpty() &&
        modOpsti::PrikaziPoruku(3, 3, dok_.naslov, dok_.poruke.sveFinBezPotvrde) ==
            modOpsti::IzlazDa) {
        for (const auto& r : redoviOdTekuceg(*this)) proknjiziFin(r.first, false);
    } else {
        odTekuceg(*this, dok_.poruke.proknjizitiBr, dok_.poruke.naslovKnjizenja,
                  [this](int id) { proknjiziFin(id, false); });
    }
    Ucitaj();
    ucitajStavke();
}

void RegistarDokumenta::RasknjiziSveIzFinansijskog() {
    if (sesija().blnJednosmernoKnjizenje || !dok_.finansijsko) return;
    // The silent form passes over documents that are not in the ledger. The asking form hands
    // every confirmed one to rasknjiziFin, which reports those itself.
    if (dok_.rasknjiziSveFinTiho) {
        for (const auto& r : redoviOdTekuceg(*this))
            if (zastavica(r.first, dok_.proknjizenoFin)) rasknjiziFin(r.first);
    } else {
        odTekuceg(*this, dok_.poruke.rasknjizitiBr, dok_.poruke.naslovKnjizenja,
                  [this](int id) { rasknjiziFin(id); });
    }
    Ucitaj();
    ucitajStavke();
}

// ---- Copies

// The copy in one transaction: the ordinal of the current year, items renumbered, posted flags
// and the declared columns cleared; a storno is marked and its quantities negated.
int RegistarDokumenta::kopiraj(bool storno) {
    // For an ordinary copy the storno column and the negated quantity column are passed as empty
    // names; only a storno fills them.
    modRs::KopijaDokumenta k{.kljuc = dok_.kljuc,
                             .kljucStavke = dok_.kljucStavke,
                             .zaglavlje = dok_.tabela,
                             .stavke = dok_.tabelaStavki,
                             .rbrZaglavlja = dok_.redBr,
                             .rbrStavke = dok_.redBrStavke,
                             .oznaka = storno ? dok_.storno : QString(),
                             .proknjizeno = dok_.proknjizenoRob,
                             .negiranaStavka = storno ? dok_.kolicina : QString()};
    k.ocisti = dok_.kopijaCisti;
    if (storno) k.negiraneStavke = dok_.negiranoUStornu;
    // An ordinary copy of a storno gets its mark set to 0, unless the type has kopijaCistiStorno
    // off and the mark is carried over.
    if (!storno && !dok_.storno.isEmpty() && dok_.kopijaCistiStorno)
        k.ocisti.emplace_back(dok_.storno, 0);
    const int id = tekuciId();
    try {
        // Numbers are obtained and rows copied under the same transaction. Potvrdi is reached only
        // when both succeed; the early return and every exception go past it.
        Transakcija t;
        if (dok_.brojeviKopije) {
            // A copy of a storno that stays one keeps its number as a storno does.
            const bool kaoStorno = storno || (!dok_.kopijaCistiStorno && !dok_.storno.isEmpty() &&
                                              zastavica(id, dok_.storno));
            const auto b = dok_.brojeviKopije(id, kaoStorno);
            // No numbers means no copy; the 0 is the same answer as after an error.
            if (!b) return 0;
            // The ordinal is already decided, so the function that should supply the next one just
            // returns it.
            k.sledeciRbr = [r = b->redBr] { return r; };
            // Three cases: without a value the number column is not touched here, an empty text
            // sets it to Null, and a text such as "15" is written as it is.
            if (b->brDok)
                k.ocisti.emplace_back(dok_.brDok,
                                      b->brDok->isEmpty() ? QVariant() : QVariant(*b->brDok));
        }
        const int novi = modRs::KopirajDokument(k, id);
        t.Potvrdi();
        return novi;
    } catch (const std::exception& e) {
        // A clash of ordinals gets a message of its own; other errors go through the general
        // report. Both end in 0, which DodajNov and Storniraj take as nothing to show.
        if (RedniBroj::JeDuplikat(e))
            modOpsti::PrikaziGresku(dok_.naslov, RedniBroj::PorukaDuplikata(e));
        else
            modOpsti::PrijaviGresku(e, dok_.naslov, s("Kopiraj"));
        return 0;
    }
}

void RegistarDokumenta::Kopiraj() {
    if (tekuciRed() < 0) return;
    DodajNov(kopiraj(false));
    if (tekuciRed() >= 0) Izmeni();
}

void RegistarDokumenta::Storniraj() {
    // For types with this switch the command makes no reversing copy at all; it runs the posting
    // of all documents.
    if (dok_.storniranjeKnjiziSve) return KnjizenjeSvihURobno();
    const int id = tekuciId();
    // Only a document that is posted to stock and is not itself a storno can be reversed;
    // otherwise the command ends without a message.
    if (id <= 0 || !zastavica(id, dok_.proknjizenoRob) || zastavica(id, dok_.storno)) return;
    // A copy would join the retail invoice and its summary.
    if (!dok_.vezaMlp.isEmpty() && brojKolone(id, dok_.vezaMlp) > 0)
        return void(modOpsti::PrikaziPoruku(2, 2, dok_.naslov, dok_.poruke.vezanMlp));
    if (modOpsti::PrikaziPoruku(3, 3, s("Storniranje"),
                                s("Jeste li sigurni da `elite stornirati dokument?")) !=
        modOpsti::IzlazDa)
        return;
    const int novi = kopiraj(true);
    if (novi < 1) return;
    // A list of the one document reversed takes the copy in beside it.
    if (lngId > 0) return DodajNov(novi);
    Ucitaj();
    const RecordSet rs = modRs::PrikazaniRedovi(grid());
    // After the reload the copy is looked up by its key among the shown rows, because its place
    // depends on sorting and filter. If it is not shown, red stays -1 and Zadnji chooses the row
    // instead.
    int i = 0, red = -1;
    if (rs.IsOpen())
        for (RecordSet z = rs.Clone(); !z.Eof(); z.MoveNext(), ++i)
            if (z.value(dok_.kljuc).toInt() == novi) red = i;
    if (red >= 0)
        PostaviRed(red);
    else
        Zadnji();
    ucitajStavke();
}

// ---- Prints, exports, card

QString RegistarDokumenta::NazivLagera(int zlgId) {
    clsZLG z;
    // A location that cannot be loaded gives an empty name, so the selection line is still printed
    // with its label.
    return z.PostaviSvojstva(zlgId) ? z.strNaziv : QString();
}

QString RegistarDokumenta::NazivMagacina(int magId) {
    clsMagacin m;
    if (!m.Vidi(magId) || !m.rsJedno.IsOpen() || m.rsJedno.RecordCount() == 0) return {};
    m.rsJedno.MoveFirst();
    return DajTekstPolja(m.rsJedno.value(s("Mag_NAZIV")));
}

RecordSet RegistarDokumenta::LinijeSelekcije() const {
    RecordSet l = modStampa::NoviRsLabele();
    int rbr = 0;
    // The number grows only when a line is really added, so the lines are numbered without gaps:
    // with just a source warehouse and a period selected they are 1 and 2.
    const auto dodaj = [&](const QString& labela, const QString& tekst) {
        l.dodajRed({++rbr, labela, tekst});
    };
    if (selekcija.zlgIdIzvor > 0) dodaj(dok_.oznakaLagera, NazivLagera(selekcija.zlgIdIzvor));
    if (selekcija.magIdIzvor > 0) dodaj(dok_.oznakaMagacina, NazivMagacina(selekcija.magIdIzvor));
    if (selekcija.zlgIdPonor > 0) dodaj(s("Ulazni lager:"), NazivLagera(selekcija.zlgIdPonor));
    if (selekcija.magIdPonor > 0) dodaj(s("Ulazni magacin:"), NazivMagacina(selekcija.magIdPonor));
    // Either end may be missing. The pieces carry their own leading spaces and the text is trimmed
    // at the end, so with only an end date it starts at "Do:".
    if (selekcija.od.isValid() || selekcija.doDana.isValid()) {
        QString t;
        if (selekcija.od.isValid()) t = s(" Od: ") + selekcija.od.toString(s("dd.MM.yyyy"));
        if (selekcija.doDana.isValid())
            t += s("  Do: ") + selekcija.doDana.toString(s("dd.MM.yyyy"));
        dodaj(s("Za razdoblje:"), t.trimmed());
    }
    l.zavrsiUcitavanje();
    return l;
}

void RegistarDokumenta::Stampaj() {
    if (brojRedova() == 0) return;
    // The print takes the rows as the grid shows them, so an active filter limits the print as
    // well.
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), dok_.naslovListe, LinijeSelekcije(), dok_.sumeListe, true,
                            dok_.izostaviListe);
    Prvi();
}

void RegistarDokumenta::IzveziListu() {
    modExcel::IzveziListu(
        modRs::PrikazaniRedovi(grid()), modRs::Kolone(grid()),
        dok_.naslovIzvozaListe.isEmpty() ? dok_.naslovListe : dok_.naslovIzvozaListe,
        LinijeSelekcije());
    Prvi();
}

void RegistarDokumenta::StampajKalkulaciju() { StampajKalkulaciju(QString()); }

void RegistarDokumenta::StampajKalkulaciju(const QString& vrsta) {
    const int id = tekuciId();
    if (id <= 0) return;
    const Kalkulacija k = kalkulacija(dok_.kod, vrsta);
    // A type without a registered calculation gets the same message as an undefined menu command.
    if (!k) return modMetod::MeniNijeDefinisan();
    k(id);
}

int RegistarDokumenta::LagerKartice() const { return vrednost(dok_.zlgIzvor).toInt(); }

void RegistarDokumenta::KarticaRobe() {
    // A current header is needed because LagerKartice takes the location from it; the article
    // comes from the current line of the items grid.
    if (tekuciRed() >= 0) StavkeRegistra::KarticaRobe(gridStavki(), "Rob_Id", LagerKartice());
}

void RegistarDokumenta::PrikaziStavke() {
    StavkeRegistra::prebaci(this);
    // No line id is passed, so the first line becomes current.
    ucitajStavke();
}

}  // namespace zorel
