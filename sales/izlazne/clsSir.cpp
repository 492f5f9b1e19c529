/*
 * Adds, changes and deletes invoice lines and keeps revenue lines, invoice totals, serial-number
 * movements and activity rows in step with them. These three operations refuse a posted invoice,
 * then write the row and its follow-ups under one transaction guard, and leaving before Potvrdi
 * gives the whole change up. Revenue and totals are rebuilt at once or, while a PaketStavki is
 * open, only marked for its end. ProcitajStavkeRacuna caches an invoice's lines for later loads
 * and changes, and Odlozi queues new lines until UpisiOdlozene. One object carries the properties
 * of one line, so successive calls overwrite them.
 */
#include "sales/izlazne/clsSir.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/Razlike.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/IznosiStavke.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "sales/izlazne/IzlazniRacun.h"
#include "sales/izlazne/PaketStavki.h"
#include "sales/izlazne/clsZir.h"
#include "sales/knjiga/clsPrihodi.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/modLager.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajLogickoPolja;
using modStandardneFunkcije::DajTekstPolja;
using parametri::broj;
using parametri::ceo;
using parametri::datum;

const QString kIzvorSir = QStringLiteral("BUS.Sir");
const QString kTabela = QStringLiteral("Si_Rac");
const QString kDok = QStringLiteral("IR");

QString t(const char* s) { return QLatin1String(s); }

// A stored id; Null reads as -1.
int idPolja(const QVariant& v) { return v.isValid() && !v.isNull() ? v.toInt() : -1; }
// Folds the two ways of saying "no id" into one before ids are compared. A Null rate reads as -1
// and an unset property may hold 0: both become 0, so the line doesn't count as changed.
int id0(int id) { return id > 0 ? id : 0; }

bool proknjizen(int zirId) {
    return modLager::JeProknjizen(kDok, QStringLiteral("Zi_Rac"), QStringLiteral("Zir_Proknjizeno"),
                                  QStringLiteral("Zir_Id"), zirId);
}

// Callers pass kind 2 and then 1 for a new line, 2 for a change and 3 for a deletion. An id of 0
// or less writes nothing.
void aktivnost(int vrsta, int id) {
    if (id > 0)
        clsKorisnik_BUS::deljeni().DodajKorisnickuAktivnost(kTabela, vrsta, sesija().lngKorId, id,
                                                            QString());
}

// What a new line needs of its invoice, rate and article, in one read; no row when the
// invoice is missing.
RecordSet zaNovuStavku(int zirId, int porId, int robId) {
    return Sql::upit(modBaza::cnBaza(),
                     QStringLiteral("SELECT z.Zir_Proknjizeno, z.Zir_Ima_Porez, "
                                    "(SELECT p.Por_Stopa FROM Porezi p WHERE p.Por_Id = :PorId) "
                                    "AS Por_Stopa, (SELECT r.Tr_Id FROM Roba r WHERE r.Rob_Id = "
                                    ":RobId) AS Tr_Id FROM Zi_Rac z WHERE z.Zir_Id = :ZirId"),
                     {{QStringLiteral("PorId"), porId},
                      {QStringLiteral("RobId"), robId},
                      {QStringLiteral("ZirId"), zirId}});
}

// The serial-number movement of the line follows its quantity, where serial numbers are kept.
void pomeriSerijskiBroj(int sirId, double kolicina) {
    if (!sesija().blnSerijskiBrojevi && sesija().strVrstaDelatnosti != QLatin1String("FARM"))
        return;
    const int dokId = clsDokument().NadjiPoOznaci(kDok);
    // Raised rather than returned, so that the caller's guard also gives up the line change that
    // led here.
    if (dokId == 0) throw Greska(kIzvorSir, QStringLiteral("Izmeni"));
    clsSerijskiBrojevi sb;
    const int sbpId = sb.DajIdStavke(0, dokId, sirId);
    // A line without a movement (sbpId 0 or less) is passed over. Only a movement that exists and
    // can't be changed is an error.
    if (sbpId > 0 && !sb.IzmeniStavku(sbpId, dokId, sirId, 0, kolicina))
        throw Greska(kIzvorSir, QStringLiteral("Izmeni"));
}

// The revenue lines put off by an open batch are rebuilt before a line changes or goes.
void obnoviOdlozeno() {
    if (PaketStavki* p = PaketStavki::otvoren()) p->obnovi();
}

// The reads that follow a new line's insert outside a batch, in their order: the invoice's
// sums, then its revenue groups' as FormirajPrihode reads them.
void citajPosleUpisa(int zirId, int trId, int porId) {
    // The results are dropped here on purpose, because Dodaj runs this under Sql::unapred to have
    // the reads answered ahead. The reads and their order must match those posleUpisa makes, so a
    // change on one side needs the same change on the other.
    clsZir::SaberiIznose(zirId);
    if (zirId > 0 && trId > 0 && porId > 0) prihodi::grupe(modBaza::cnBaza(), zirId);
}

// What a line change needs of the invoice, the new rate and article and the stored line.
struct ZaIzmenu {
    bool racun = false;  // the invoice exists
    bool proknjizen = false, imaPorez = false;
    QVariant porStopa, trId;                 // of the new rate and article
    int sirId = -1, porId = -1, robId = -1;  // the stored line; sirId -1 when it is missing
};

// In one read; no invoice when it is missing.
ZaIzmenu zaIzmenu(int sirId, int zirId, int porId, int robId) {
    // The line is joined from the invoice's side, so an invoice without that line still gives a
    // row, with Sir_Id Null and thus -1. Izmeni can then tell a missing invoice from a missing
    // line.
    const RecordSet rac =
        Sql::upit(modBaza::cnBaza(),
                  QStringLiteral("SELECT z.Zir_Proknjizeno, z.Zir_Ima_Porez, "
                                 "(SELECT p.Por_Stopa FROM Porezi p WHERE p.Por_Id = :PorId) "
                                 "AS Por_Stopa, (SELECT r.Tr_Id FROM Roba r WHERE r.Rob_Id = "
                                 ":RobId) AS Tr_Id, s.Sir_Id, s.Por_Id, s.Rob_Id FROM Zi_Rac z "
                                 "LEFT JOIN Si_Rac s ON s.Sir_Id = :SirId WHERE z.Zir_Id = "
                                 ":ZirId"),
                  {{QStringLiteral("PorId"), porId},
                   {QStringLiteral("RobId"), robId},
                   {QStringLiteral("SirId"), sirId},
                   {QStringLiteral("ZirId"), zirId}});
    ZaIzmenu k;
    if (rac.Eof()) return k;
    k.racun = true;
    k.proknjizen = DajLogickoPolja(rac.value(t("Zir_Proknjizeno")));
    k.imaPorez = DajLogickoPolja(rac.value(t("Zir_Ima_Porez")));
    k.porStopa = rac.value(t("Por_Stopa"));
    k.trId = rac.value(t("Tr_Id"));
    k.sirId = idPolja(rac.value(t("Sir_Id")));
    k.porId = idPolja(rac.value(t("Por_Id")));
    k.robId = idPolja(rac.value(t("Rob_Id")));
    return k;
}

}  // namespace

clsSir::clsSir() : rsLista(RecordSet::napravi({})) {}

clsSir::~clsSir() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsNalozi);
}

// Prepares the object for a new line at the end of the invoice. The number is looked up first, so
// a failure there leaves the ids and amounts as they were. An id of -1 stands for "not chosen".
bool clsSir::PostaviInicijalneVrednosti(int zirId) {
    return modOpsti::Tiho(kIzvorSir, "PostaviInicijalneVrednosti", false, [&] {
        lngRedBr = modStandardneFunkcije::DajSledeciBroj(kTabela, QStringLiteral("Sir_Red_Br"),
                                                         {{QStringLiteral("Zir_Id"), zirId}});
        lngRobId = lngPorId = lngZnlId = -1;
        dblKolicina = dblRabat = dblPorez = dblProsCen = dblCena = dblVrednost = 0;
        strOpis.clear();
        return true;
    });
}

// Fills the properties from one stored line, taken from the walk's cached set when the line is in
// it and from a procedure otherwise. It returns false when there is no such line, with the
// properties untouched.
bool clsSir::ucitaj(int sirId, bool sve) {
    // A line of the walk's read is taken from that set where it stands (a copy of the set
    // would copy its whole view for each line).
    const auto it = procitaniRedovi_.constFind(sirId);
    const bool procitana = it != procitaniRedovi_.cend();
    // This moves the shared cursor of procitane_, so code that reads from that set has to place
    // the bookmark itself first, as Izmeni does.
    if (procitana) procitane_.setBookmark(*it);
    const RecordSet procitan =
        procitana ? RecordSet()
                  : dba_.RunSPReturnRS(sve ? QStringLiteral("s_Si_Rac_Vidi")
                                           : QStringLiteral("s_Si_Rac_Vidi_Elementarno"),
                                       {ceo("@SirId", sirId)});
    const RecordSet& rs = procitana ? procitane_ : procitan;
    if (!rs.IsOpen() || rs.Eof()) return false;
    // The elementary load takes the line's columns and its goods type: the names stay as they
    // were.
    const std::vector<int>& m = zapis::mestaKolona(rs, kSir);
    for (size_t i = 0; i < kSir.size(); ++i) {
        const dokument::Polje<clsSir>& p = kSir[i];
        // A column the set doesn't carry has a negative place and leaves its property alone. Tr_Id
        // is let through the elementary load although it counts as a display column, because Brisi
        // needs the goods type to rebuild the revenue group.
        if (m[i] >= 0 &&
            (sve || p.mesto != dokument::Mesto::Prikaz || qstrcmp(p.kolona, "Tr_Id") == 0))
            zapis::postavi(*this, p, rs.value(m[i]));
    }
    return true;
}

bool clsSir::PostaviSvojstva(int sirId) {
    return modOpsti::Tiho(kIzvorSir, "PostaviSvojstva", false, [&] { return ucitaj(sirId, true); });
}

bool clsSir::PostaviElementarnaSvojstva(int sirId) {
    return modOpsti::Tiho(kIzvorSir, "PostaviElementarnaSvojstva", false,
                          [&] { return ucitaj(sirId, false); });
}

bool clsSir::NapuniListu(int zirId, const QString&) {
    // The remembered list is dropped before the read, so that a failed read can't leave an older
    // list to be taken for the current one.
    listaRacuna_ = 0;
    lista_ = RecordSet();
    const QSqlDatabase db = modBaza::cnBaza();
    // Read outside a transaction, the list holds only what was committed.
    const bool zapamtiti = !Transakcija::uToku(db);
    if (!napuniListu(QStringLiteral("s_Si_Rac_Lista"), zirId)) return false;
    // On SQLite the list is the walk's read of the lines (s_Si_Rac_Lista_Za_Izmenu) too.
    listaStanje_ = zapamtiti ? stanjeBaze(db) : StanjeBaze();
    // Without a valid mark there is nothing to compare later, so the list isn't remembered and
    // ProcitajStavkeRacuna reads the lines itself.
    if (listaStanje_.vazi()) {
        listaRacuna_ = zirId;
        // The walk uses this snapshot rather than rsLista, which the print list and the turnover
        // lists replace.
        lista_ = rsLista.Snimak();
    }
    return true;
}

bool clsSir::NapuniListuZaStampu(int zirId) {
    return napuniListu(QStringLiteral("s_Si_Rac_Lista_Stampa"), zirId);
}

// Replaces rsLista only once the procedure has returned an open set. On failure the user gets a
// message and the previous list stays in place.
bool clsSir::napuniListu(const QString& procedura, int zirId) {
    try {
        RecordSet rs = dba_.RunSPReturnRS(procedura, {ceo("@ZirId", zirId)});
        if (!rs.IsOpen()) throw Greska(kIzvorSir, QStringLiteral("NapuniListu"));
        rsLista = rs;
        return true;
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(QStringLiteral("Izlazni ra~un"),
                                QStringLiteral("Gre{ka pri osve`avanju."));
        return false;
    }
}

// Starts a walk over the lines of one invoice. It notes where each line stands in the set, the
// invoice's flags and the mark of the transaction, so that ucitaj and Izmeni can do without a read
// per line. The ids go to the caller in the order of the set. On failure everything noted is
// forgotten and the ids are emptied, so no half-read walk is used.
bool clsSir::ProcitajStavkeRacuna(int zirId, std::vector<int>* ids) {
    ZaboraviProcitane();
    if (ids) ids->clear();
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        // The list read before stands for the read when nothing was written since: the mark is
        // current inside the transaction.
        const bool procitana = listaRacuna_ == zirId && zirId > 0 && Transakcija::uToku(db) &&
                               stanjeBaze(db) == listaStanje_;
        RecordSet rs = procitana ? lista_.Clone()
                                 : dba_.RunSPReturnRS(QStringLiteral("s_Si_Rac_Lista_Za_Izmenu"),
                                                      {ceo("@ZirId", zirId)});
        if (!rs.IsOpen()) throw Greska(kIzvorSir, QStringLiteral("ProcitajStavkeRacuna"));
        for (; !rs.Eof(); rs.MoveNext()) {
            const int id = int(DajBrojPolja(rs.value(t("Sir_Id"))));
            if (ids) ids->push_back(id);
            // The bookmark lets a later call go straight to the line by its id, for as long as the
            // line stays in the map.
            procitaniRedovi_.insert(id, rs.bookmark());
        }
        // The invoice's flags, locked after its lines (the order a line save takes them), so
        // that no posting changes them while the walk goes on.
        const RecordSet z = Sql::upit(
            db,
            QStringLiteral("SELECT Zir_Proknjizeno, Zir_Ima_Porez FROM Zi_Rac WHERE Zir_Id = "
                           ":ZirId") +
                (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL ? QStringLiteral(" FOR UPDATE")
                                                                    : QString()),
            {{QStringLiteral("ZirId"), zirId}});
        // When the invoice isn't found, procitanRacun_ stays 0 and Izmeni falls back to its own
        // read instead of using flags nobody read.
        if (!z.Eof()) {
            procitanRacun_ = zirId;
            procitanProknjizen_ = DajLogickoPolja(z.value(t("Zir_Proknjizeno")));
            procitanImaPorez_ = DajLogickoPolja(z.value(t("Zir_Ima_Porez")));
            // Izmeni compares this mark with that of its own transaction before it trusts the
            // cached row as the stored one.
            procitanaTransakcija_ = Transakcija::oznaka(db);
        }
        procitane_ = rs;
        return true;
    } catch (const std::exception&) {
        ZaboraviProcitane();
        if (ids) ids->clear();
        return false;
    }
}

// The two cached flags keep their old values, which does no harm: they are read only while
// procitanRacun_ names an invoice.
void clsSir::ZaboraviProcitane() {
    procitaniRedovi_.clear();
    procitane_ = RecordSet();
    procitanRacun_ = 0;
    procitanaTransakcija_ = 0;
}

// Has the revenue of an invoice rebuilt without changing a line. Each line's goods type and rate
// mark one group in the batch, and Zavrsi then does the work put off. Lines whose article isn't in
// Roba drop out through the inner join.
bool clsSir::DodirniPrihodeRacuna(int zirId) {
    try {
        PaketStavki paket;
        PaketStavki* p = PaketStavki::otvoren();
        for (RecordSet rs = Sql::upit(modBaza::cnBaza(),
                                      QStringLiteral("SELECT r.Tr_Id, s.Por_Id FROM Si_Rac s JOIN "
                                                     "Roba r ON r.Rob_Id = s.Rob_Id WHERE "
                                                     "s.Zir_Id = :ZirId ORDER BY s.Sir_Red_Br, "
                                                     "s.Sir_Id"),
                                      {{QStringLiteral("ZirId"), zirId}});
             !rs.Eof(); rs.MoveNext())
            p->dodirni(zirId, idPolja(rs.value(0)), idPolja(rs.value(1)));
        paket.Zavrsi();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// A failed read shows a message and answers false, the same answer as for an article that isn't on
// the invoice.
bool clsSir::RobaVecPostojiNaRacunu(int zirId, int robId) {
    try {
        return Sql::skalar(modBaza::cnBaza(),
                           QStringLiteral("SELECT COUNT(*) FROM Si_Rac WHERE Zir_Id = :ZirId AND "
                                          "Rob_Id = :RobId"),
                           {{QStringLiteral("ZirId"), zirId}, {QStringLiteral("RobId"), robId}})
                   .toInt() > 0;
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(QStringLiteral("Izlazni ra~un"),
                                QStringLiteral("Gre{ka pri osve`avanju."));
        return false;
    }
}

namespace {

// Every stored column of the line from the properties (tax and value as they stand), of the
// invoice zirId.
Sql::Vezivanja kolone(const clsSir& s, int zirId) {
    Sql::Vezivanja v = dokument::vezivanja(s, kSir, true);
    // The invoice given by the caller wins over the property: for a new line lngZirId is set only
    // after the insert and may still name another invoice.
    for (Sql::Vez& k : v)
        if (k.ime == QLatin1String("Zir_Id")) k.vrednost = zirId;
    return v;
}

// The line's tax on the whole-number rate and its value, each to the cent.
void izracunaj(clsSir& s, int stopa) {
    // The amount before tax is left unrounded here, and the helper brings the results to the cent.
    // With price 200, rebate 10 and quantity 3 it gets (100 - 10) * 200 / 100 * 3 = 540. A rate of
    // 0 stands for a line without tax.
    const IznosiStavke i =
        IznosiStavkeNaCent((100 - s.dblRabat) * s.dblCena / 100 * s.dblKolicina, stopa);
    s.dblPorez = i.porez;
    s.dblVrednost = i.vrednost;
}

}  // namespace

// Uses the same column list as the insert, so a row shown from these properties and a row stored
// from them have the same columns.
void clsSir::upisiKolone(RecordSet& rs, int zirId) const {
    for (const Sql::Vez& k : kolone(*this, zirId)) rs.Fields(k.ime) = k.vrednost;
}

// Checks and computes a new line without writing it, for Dodaj and Odlozi alike. False means that
// the invoice is posted, while a missing invoice raises. The object's tax and value are set on the
// way, and n receives the finished column values, so the properties may be refilled for the next
// line while n waits.
bool clsSir::pripremiNovu(int zirId, NovaStavka& n) {
    PaketStavki::Poznato z;
    // An open batch may already know the invoice's flags, the rate and the goods type. They hold
    // only for the same invoice, article and rate together, so a difference in one of the three
    // leads to the read.
    if (PaketStavki* p = PaketStavki::otvoren(); p && p->poznato.zirId == zirId && zirId > 0 &&
                                                 p->poznato.robId == lngRobId &&
                                                 p->poznato.porId == lngPorId) {
        z = p->poznato;
    } else {
        const RecordSet rac = zaNovuStavku(zirId, lngPorId, lngRobId);
        if (!rac.Eof() && DajLogickoPolja(rac.value(t("Zir_Proknjizeno")))) return false;
        if (rac.Eof()) {
            // A missing invoice ends inside a guard that is never confirmed, as a failed insert
            // would, whereas a posted one is turned away before a guard exists.
            Transakcija tr;
            throw Greska(kIzvorSir, QStringLiteral("Nema ra~una %1.").arg(zirId));
        }
        z = {zirId,
             false,
             DajLogickoPolja(rac.value(t("Zir_Ima_Porez"))),
             lngRobId,
             lngPorId,
             rac.value(t("Tr_Id")),
             rac.value(t("Por_Stopa"))};
    }
    // Covers the values taken from the batch, since the branch that reads has already turned a
    // posted invoice away.
    if (z.proknjizen) return false;
    // The rate is 0 when the line has no rate or the invoice carries no tax, and also when the
    // stored rate can't be turned into a whole number.
    const int stopa = lngPorId > 0 && z.imaPorez
                          ? modOpsti::Tiho(kIzvorSir, "DajStopu", 0,
                                           [&] { return clsPorez::CelaStopa(z.porStopa); })
                          : 0;
    izracunaj(*this, stopa);
    n = {kolone(*this, zirId), idPolja(z.trId), lngPorId, dblKolicina};
    return true;
}

// Does what has to follow the insert of a line, within the caller's transaction. The batch gets
// marks for the revenue group and the totals, and without a batch both are written here. The
// serial-number movement and the activity rows are written in either case.
void clsSir::posleUpisa(int sirId, int zirId, const NovaStavka& n) {
    if (PaketStavki* p = PaketStavki::otvoren()) {
        p->dodirni(zirId, n.trId, n.porId);
        p->dodirniIznose(zirId);
    } else {
        // Both reads (citajPosleUpisa's) before the writes, neither reading what the other
        // writes: on PostgreSQL they take the answers read with the insert.
        const clsZir::Iznosi iznosi = clsZir::SaberiIznose(zirId);
        FormirajPrihode(0, zirId, n.trId, n.porId);
        clsZir::UpisiIznose(zirId, iznosi);
    }
    pomeriSerijskiBroj(sirId, n.kolicina);
    aktivnost(2, sirId);
    aktivnost(1, sirId);
}

// The line, its revenue lines, serial-number movement and activity rows stand or fall together.
// One read gives the invoice's flags, the rate and the goods type; the line is written once with
// its tax and value. On PostgreSQL BEGIN, the insert and the reads that follow it go in one
// exchange; the writes they feed go with the line's read back.
int clsSir::Dodaj(int zirId) {
    try {
        NovaStavka n;
        // Returning here costs no transaction, since nothing has been opened or written yet.
        if (!pripremiNovu(zirId, n)) return -1;
        Transakcija tr{Transakcija::SaPrvomNaredbom{}};
        // Within a batch posleUpisa reads neither sums nor groups, so there is nothing to fetch
        // ahead.
        if (!PaketStavki::otvoren())
            Sql::unapred(modBaza::cnBaza(), [&] { citajPosleUpisa(zirId, n.trId, n.porId); });
        // Placeholders carry the column names, so Sir_Cena is bound through :Sir_Cena, and both
        // lists keep the order of n.kolone.
        QStringList imena, mesta;
        for (const Sql::Vez& k : n.kolone) {
            imena << k.ime;
            mesta << QLatin1Char(':') + k.ime;
        }
        const int id = Sql::skalar(modBaza::cnBaza(),
                                   QStringLiteral("INSERT INTO Si_Rac (") + imena.join(u',') +
                                       QStringLiteral(") VALUES (") + mesta.join(u',') +
                                       QStringLiteral(") RETURNING Sir_Id"),
                                   n.kolone)
                           .toInt();
        if (id <= 0) return -1;
        posleUpisa(id, zirId, n);
        // In a batch only the ids and goods type are set and the other properties stay as the
        // caller gave them. Outside one the line is read back in full, and if that fails the
        // insert is given up too.
        if (PaketStavki::otvoren()) {
            lngSirId = id;
            lngZirId = zirId;
            lngTrId = n.trId;
        } else if (!ucitaj(id, true)) {
            return -1;
        }
        tr.Potvrdi();
        return id;
    } catch (const std::exception&) {
        return -1;
    }
}

// Queues a line computed just as Dodaj would compute it. True means prepared, not stored: the
// caller must call UpisiOdlozene after the last line, because the destructor doesn't write the
// queue. Lines of another invoice that are still waiting are written first, and if that fails the
// new line isn't queued.
bool clsSir::Odlozi(int zirId) {
    try {
        // One invoice's lines at a time.
        if (!odlozene_.empty() && odlozeneRacuna_ != zirId) UpisiOdlozene();
        NovaStavka n;
        if (!pripremiNovu(zirId, n)) return false;
        odlozeneRacuna_ = zirId;
        odlozene_.push_back(std::move(n));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Writes the queued lines and returns their ids in the order they were queued. Unlike Dodaj it
// lets exceptions through. The queue is emptied before the first write, so a failed call leaves
// nothing that a later call would write again.
std::vector<int> clsSir::UpisiOdlozene() {
    const std::vector<NovaStavka> stavke = std::exchange(odlozene_, {});
    const int zirId = odlozeneRacuna_;
    std::vector<int> ids;
    if (stavke.empty()) return ids;
    Transakcija tr;
    // Up to a hundred rows a statement: the identities come in the rows' order.
    constexpr size_t kUNaredbi = 100;
    // For 250 lines this makes three statements, of 100, 100 and 50 rows. In the second one od is
    // 100 and kraj 200.
    for (size_t od = 0; od < stavke.size(); od += kUNaredbi) {
        const size_t kraj = std::min(stavke.size(), od + kUNaredbi);
        QStringList imena, redovi;
        Sql::Vezivanja v;
        // The first row's names serve the whole statement, because each queued row was built from
        // kSir and has the same columns in the same order.
        for (const Sql::Vez& k : stavke[od].kolone) imena << k.ime;
        for (size_t i = od; i < kraj; ++i) {
            QStringList mesta;
            for (const Sql::Vez& k : stavke[i].kolone) {
                // The suffix is the row's place within its statement, which keeps the names apart:
                // Sir_Cena_0 for the first row, Sir_Cena_1 for the next.
                const QString ime = k.ime + QLatin1Char('_') + QString::number(i - od);
                mesta << QLatin1Char(':') + ime;
                v.push_back({ime, k.vrednost});
            }
            redovi << QLatin1Char('(') + mesta.join(u',') + QLatin1Char(')');
        }
        std::vector<int> nove;
        for (RecordSet rs = Sql::upit(modBaza::cnBaza(),
                                      QStringLiteral("INSERT INTO Si_Rac (") + imena.join(u',') +
                                          QStringLiteral(") VALUES ") + redovi.join(u',') +
                                          QStringLiteral(" RETURNING Sir_Id"),
                                      v);
             !rs.Eof(); rs.MoveNext())
            nove.push_back(rs.value(0).toInt());
        // With fewer ids than rows the pairing below would give lines the wrong id, so the whole
        // write is given up.
        if (nove.size() != kraj - od)
            throw Greska(kIzvorSir, QStringLiteral("Stavke nisu upisane."));
        // RETURNING promises no order of its rows. The identities rise in the order of the rows,
        // so sorting puts the i-th id back beside the i-th line.
        std::sort(nove.begin(), nove.end());
        ids.insert(ids.end(), nove.begin(), nove.end());
    }
    // The follow-ups wait until the rows of all statements are in, so sums and revenue groups read
    // here already include them.
    for (size_t i = 0; i < stavke.size(); ++i) posleUpisa(ids[i], zirId, stavke[i]);
    // The object ends up naming the last line written. The list can't be empty here, as an empty
    // queue has returned above.
    lngSirId = ids.back();
    lngZirId = zirId;
    lngTrId = stavke.back().trId;
    tr.Potvrdi();
    return ids;
}

// One read gives the invoice's flags, the rate, the new goods type and the stored line, which is
// written once; inside a batch the revenue groups the line leaves and joins are put off to its
// end.
int clsSir::Izmeni(int sirId) {
    try {
        // Stays null unless the walk read the row in the current transaction, since a row read in
        // an earlier one may have been changed by someone else since.
        const RecordSet* red = nullptr;  // the stored line, read in this transaction
        const ZaIzmenu rac = [&] {
            // A line of the walk's read that keeps its article and rate needs no read.
            const auto it = procitaniRedovi_.constFind(sirId);
            // The cached row serves only when the walk holds this line and also read the flags of
            // the very invoice the object names.
            if (it == procitaniRedovi_.cend() || procitanRacun_ <= 0 || procitanRacun_ != lngZirId)
                return zaIzmenu(sirId, lngZirId, lngPorId, lngRobId);
            procitane_.setBookmark(*it);
            const RecordSet& rs = procitane_;
            ZaIzmenu k;
            k.sirId = idPolja(rs.value(t("Sir_Id")));
            k.porId = idPolja(rs.value(t("Por_Id")));
            k.robId = idPolja(rs.value(t("Rob_Id")));
            // The cached row carries the goods type and rate percentage of the stored article and
            // rate. If the object now has another article or rate, those of the new one have to be
            // read.
            if (idPolja(rs.value(t("Zir_Id"))) != lngZirId || id0(k.porId) != id0(lngPorId) ||
                id0(k.robId) != id0(lngRobId))
                return zaIzmenu(sirId, lngZirId, lngPorId, lngRobId);
            k.racun = true;
            k.proknjizen = procitanProknjizen_;
            k.imaPorez = procitanImaPorez_;
            k.porStopa = rs.value(t("Por_Stopa"));
            k.trId = rs.value(t("Tr_Id"));
            if (procitanaTransakcija_ != 0 &&
                Transakcija::oznaka(modBaza::cnBaza()) == procitanaTransakcija_)
                red = &procitane_;
            return k;
        }();
        // The write below makes the cached row outdated, so later loads of this line go to the
        // database. The removal in the catch block covers a failure before this point.
        procitaniRedovi_.remove(sirId);
        if (rac.racun && rac.proknjizen) return -1;
        Transakcija tr;
        if (!rac.racun) throw Greska(kIzvorSir, QStringLiteral("Nema ra~una %1.").arg(lngZirId));
        // The join gave -1 when the line doesn't exist. Raising inside the guard gives up whatever
        // the transaction holds.
        if (rac.sirId != sirId)
            throw Greska(kIzvorSir, QStringLiteral("Nema stavke %1.").arg(sirId));
        PaketStavki* paket = PaketStavki::otvoren();
        const int stariPor = id0(rac.porId);
        const int staraRoba = id0(rac.robId);
        // A line belongs to the revenue group of its goods type and rate, so changing either the
        // rate or the article may move it. Going from rate 3 to 5 with the same article, the group
        // with rate 3 has to be rebuilt as well as the one with rate 5.
        const bool promena = stariPor != id0(lngPorId) || staraRoba != id0(lngRobId);
        int stariTr = 0;
        // The goods type of the old article is looked up because the stored line has only the
        // article's id, and the group being left can't be named without it.
        if (promena) {
            clsRoba r;
            if (!r.PostaviElementarnaSvojstva(staraRoba))
                throw Greska(kIzvorSir, QStringLiteral("Izmeni"));
            stariTr = r.lngTrId;
        }
        const int stopa = lngPorId > 0 && rac.imaPorez
                              ? modOpsti::Tiho(kIzvorSir, "DajStopu", 0,
                                               [&] { return clsPorez::CelaStopa(rac.porStopa); })
                              : 0;
        izracunaj(*this, stopa);
        // Only the columns that differ from the stored line are written.
        static const dokument::Razlike razlike(kSir, true, kTabela, QStringLiteral("Sir_Id"));
        // No row found to update means that the line went away in the meantime, which is treated
        // as a missing line.
        if (razlike.upisi(modBaza::cnBaza(), *this, kSir, red, sirId, false) == 0)
            throw Greska(kIzvorSir, QStringLiteral("Nema stavke %1.").arg(sirId));
        pomeriSerijskiBroj(sirId, dblKolicina);
        if (paket) {
            if (promena) paket->dodirni(lngZirId, stariTr, stariPor);
            paket->dodirni(lngZirId, idPolja(rac.trId), lngPorId);
            paket->dodirniIznose(lngZirId);
        } else {
            // Comes after the line is written, so the group it has left is rebuilt without it. The
            // new group is found through the line itself, and the invoice totals follow last.
            if (promena) FormirajPrihode(0, lngZirId, stariTr, stariPor);
            FormirajPrihode(sirId, 0, 0, 0);
            clsZir::PreracunajIznose(lngZirId);
        }
        aktivnost(2, sirId);
        tr.Potvrdi();
        return sirId;
    } catch (const std::exception&) {
        procitaniRedovi_.remove(sirId);
        return -1;
    }
}

// Deletes a line and takes its share out of revenue and totals. A missing line makes DajZirID
// raise, which ends as false like the other failures.
bool clsSir::Brisi(int sirId) {
    procitaniRedovi_.remove(sirId);
    try {
        if (proknjizen(DajZirID(sirId))) return false;
        Transakcija tr;
        obnoviOdlozeno();
        // Loads the invoice, goods type and rate while the row still exists, as the rebuild after
        // the delete needs all three.
        if (!ucitaj(sirId, false)) return false;
        // The line's work-order allotments go with it (cascade).
        Sql::izvrsi(modBaza::cnBaza(), QStringLiteral("DELETE FROM Si_Rac WHERE Sir_Id = :Id"),
                    {{QStringLiteral("Id"), sirId}});
        // Runs after the delete, so that the group and then the totals are computed from the
        // remaining lines.
        FormirajPrihode(0, lngZirId, lngTrId, lngPorId);
        clsZir::PreracunajIznose(lngZirId);
        // Returning here skips Potvrdi, so the deleted line and the rebuilt sums are given up
        // together.
        if (!clsSerijskiBrojevi().BrisiStavkePoDokumentu(kDok, sirId)) return false;
        aktivnost(3, sirId);
        tr.Potvrdi();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

double clsSir::SumirajVrednosti(int zirId) {
    return modStandardneFunkcije::DajSumu(kTabela, QStringLiteral("Sir_Vrednost"),
                                          QStringLiteral("Zir_Id"), zirId);
}

// Recomputes tax and value of each line from its stored quantity, price and rebate, for instance
// after the invoice's tax flag has changed. It opens no transaction and lets exceptions through,
// so the caller has to hold the guard that keeps lines, revenue and totals together.
void clsSir::PreracunajPorez(int zirId) {
    const QSqlDatabase db = modBaza::cnBaza();
    RecordSet rs = Sql::upit(
        db,
        QStringLiteral("SELECT s.Sir_Id, s.Por_Id, s.Sir_Kolicina, s.Sir_Cena, s.Sir_Rabat, "
                       "p.Por_Stopa, z.Zir_Ima_Porez FROM Si_Rac s JOIN Zi_Rac z ON z.Zir_Id = "
                       "s.Zir_Id LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id WHERE s.Zir_Id = :Id "
                       "ORDER BY s.Sir_Id"),
        {{QStringLiteral("Id"), zirId}});
    for (; !rs.Eof(); rs.MoveNext()) {
        // A separate object serves as the calculator, so the properties of this one stay
        // untouched.
        clsSir l;
        l.dblKolicina = DajBrojPolja(rs.value(t("Sir_Kolicina")));
        l.dblCena = DajBrojPolja(rs.value(t("Sir_Cena")));
        l.dblRabat = DajBrojPolja(rs.value(t("Sir_Rabat")));
        const bool saPorezom =
            idPolja(rs.value(t("Por_Id"))) > 0 && DajLogickoPolja(rs.value(t("Zir_Ima_Porez")));
        izracunaj(l, saPorezom ? clsPorez::CelaStopa(rs.value(t("Por_Stopa"))) : 0);
        Sql::izvrsi(db,
                    QStringLiteral("UPDATE Si_Rac SET Sir_Porez = :P, Sir_Vrednost = :V WHERE "
                                   "Sir_Id = :Id"),
                    {{QStringLiteral("P"), l.dblPorez},
                     {QStringLiteral("V"), l.dblVrednost},
                     {QStringLiteral("Id"), rs.value(t("Sir_Id"))}});
    }
    // Revenue and totals are taken from the lines, so they come after the last line has its new
    // amounts.
    if (!clsZir().IzracunajPrihode(zirId))
        throw Greska(kIzvorSir, QStringLiteral("PreracunajPorez"));
    clsZir::PreracunajIznose(zirId);
}

int clsSir::IzmeniProsecnuCenu(int sirId) {
    procitaniRedovi_.remove(sirId);  // the walk's read no longer holds the stored line
    try {
        // The average price enters neither tax nor value, so no revenue or totals are rebuilt.
        // Anything but exactly one changed row counts as failure.
        const int n =
            Sql::izvrsi(modBaza::cnBaza(),
                        QStringLiteral("UPDATE Si_Rac SET Sir_Pros_Cen = :Cena WHERE Sir_Id = :Id"),
                        {{QStringLiteral("Cena"), dblProsCen}, {QStringLiteral("Id"), sirId}});
        return n == 1 ? sirId : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

// Writes average prices for many lines, given as pairs of line id and price. An empty list
// succeeds at once. Name each line once: PostgreSQL changes a row at most once per UPDATE, so a
// repeated id would lose one of its prices.
bool clsSir::IzmeniProsecneCene(const std::vector<std::pair<int, double>>& cene) {
    if (cene.empty()) return true;
    const QSqlDatabase db = modBaza::cnBaza();
    if (Dijalekt::motor(db) != Dijalekt::Motor::PostgreSQL) {
        // In-process: each line's keyed write costs less than building one statement.
        for (const auto& [id, cena] : cene) {
            clsSir s;
            s.dblProsCen = cena;
            // Stops at the first failure with the earlier prices already written, so undoing them
            // is up to the caller's transaction.
            if (s.IzmeniProsecnuCenu(id) != id) return false;
        }
        return true;
    }
    // The two lists are matched by position. The pairs (7, 12.5) and (9, 3) become {7,9} and
    // {12.5,3}, and unnest turns them back into rows. The shortest form of a double still reads
    // back as the same number.
    QStringList ids, ceneTekst;
    for (const auto& [id, cena] : cene) {
        ids << QString::number(id);
        ceneTekst << QString::number(cena, 'g', QLocale::FloatingPointShortest);
    }
    const auto niz = [](const QStringList& l) -> QString {
        return QLatin1Char('{') + l.join(QLatin1Char(',')) + QLatin1Char('}');
    };
    try {
        // Sent with the statement that follows, or with the commit.
        return Sql::izmeniRedove(
            db,
            QStringLiteral("UPDATE Si_Rac SET Sir_Pros_Cen = v.c FROM unnest(CAST(:Ids AS "
                           "integer[]), CAST(:Cene AS double precision[])) AS v(id, c) WHERE "
                           "Si_Rac.Sir_Id = v.id"),
            {{QStringLiteral("Ids"), niz(ids)}, {QStringLiteral("Cene"), niz(ceneTekst)}},
            int(cene.size()), kIzvorSir, QStringLiteral("IzmeniProsecneCene"));
    } catch (const std::exception&) {
        return false;
    }
}

// Raises for a missing line instead of returning 0, so that a caller can't go on with an invoice
// that isn't there.
int clsSir::DajZirID(int sirId) {
    const QVariant v = Sql::skalar(modBaza::cnBaza(),
                                   QStringLiteral("SELECT Zir_Id FROM Si_Rac WHERE Sir_Id = :Id"),
                                   {{QStringLiteral("Id"), sirId}});
    if (!v.isValid() || v.isNull())
        throw Greska(kIzvorSir, QStringLiteral("Nema stavke %1.").arg(sirId));
    return v.toInt();
}

// Takes the rebate from the newest matching document: the latest date first, then the higher
// document id, then the higher line id, so equal dates still give one definite answer.
double clsSir::DajRabatSaKomisioneOtpremnice(int zlgId, int robId) {
    return modOpsti::Tiho(kIzvorSir, "DajRabatSaKomisioneOtpremnice", 0.0, [&] {
        return DajBrojPolja(Sql::skalar(
            modBaza::cnBaza(),
            QStringLiteral(
                "SELECT so.So_Rabat FROM Si_Otp so JOIN Zi_Otp zo ON zo.Zo_Id = so.Zo_Id "
                "WHERE zo.Zlg_Id_Komision = :ZlgId AND so.Rob_Id = :RobId "
                "ORDER BY zo.Zo_Datum DESC, zo.Zo_Id DESC, so.So_Id DESC LIMIT 1"),
            {{QStringLiteral("ZlgId"), zlgId}, {QStringLiteral("RobId"), robId}}));
    });
}

// ---- Work-order allotments

void clsSir::IzlistajNalogePoStavci(int sirId) {
    modOpsti::CitajTiho(
        kIzvorSir, "IzlistajNalogePoStavci", rsNalozi, [] { return RecordSet::napravi({}); },
        [&] {
            return dba_.RunSPReturnRS(QStringLiteral("s_Si_Rac_Nalozi_Lista"),
                                      {ceo("@SirId", sirId)});
        });
}

void clsSir::IzlistajNalogeZaIzbor(int plId, int sirId) {
    modOpsti::CitajTiho(
        kIzvorSir, "IzlistajNalogeZaIzbor", rsNalozi, [] { return RecordSet::napravi({}); },
        [&] {
            return dba_.RunSPReturnRS(
                QStringLiteral("s_Si_Rac_Nalozi_Izbor"),
                {parametri::firma(), ceo("@PlId", plId), ceo("@SirId", sirId)});
        });
}

// Works on the allotment alone and leaves the line, its revenue and the totals as they are. Adding
// names the line by sirId, while changing and deleting take the allotment's own sirnId.
int clsSir::DodajNalogPoStavci(int znlId, int sirId, double kolicina) {
    return modOpsti::Prijavljeno(kIzvorSir, "DodajNalogPoStavci", 0, [&] {
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_Si_Rac_Nalozi_Dodaj"),
            {ceo("@ZnlId", znlId), ceo("@SirId", sirId), broj("@Kolicina", kolicina)});
    });
}

bool clsSir::IzmeniNalogPoStavci(int sirnId, double kolicina) {
    return modOpsti::Prijavljeno(kIzvorSir, "IzmeniNalogPoStavci", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Si_Rac_Nalozi_Izmeni"),
                          {ceo("@SirnId", sirnId), broj("@Kolicina", kolicina)});
    });
}

bool clsSir::BrisiNalogPoStavci(int sirnId) {
    return modOpsti::Tiho(kIzvorSir, "BrisiNalogPoStavci", false, [&] {
        return dba_.RunSP(QStringLiteral("s_Si_Rac_Nalozi_Brisi"), {ceo("@SirnId", sirnId)});
    });
}

// Called in two ways: with the line id and zeros, when the line is stored and its group can be
// found through it, or with sirId 0 and the invoice, goods type and rate, when the line is gone or
// has moved to another group.
void clsSir::FormirajPrihode(int sirId, int zirId, int trId, int porId) {
    clsPrihodi().FormirajIzRobnog(sirId, zirId, trId, porId);
}

// ---- Turnover lists

void clsSir::izlistaj(const char* clan, const QString& procedura, const QDateTime& od,
                      const QDateTime& do_, int plId) {
    try {
        DBAccess::Lista l{parametri::firma()};
        // The parameter is left out rather than sent as 0, because the reports called without a
        // plId pass only the firm and the two dates.
        if (plId != 0) l << ceo("@PlId", plId);
        l << datum("@Od", od) << datum("@Do", do_);
        // The result lands in rsLista, in place of a line list read before. If the read fails, the
        // earlier content stays.
        rsLista = dba_.RunSPReturnRS(procedura, l);
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorSir, QLatin1String(clan));
    }
}

void clsSir::IzlistajPrometZaDadezari(int plId, const QDateTime& od, const QDateTime& do_) {
    izlistaj("IzlistajPrometZaDadezari", QStringLiteral("s_Izvestaji_Dadezari"), od, do_, plId);
}

void clsSir::IzlistajPrometZaIMS(const QDateTime& od, const QDateTime& do_) {
    izlistaj("IzlistajPrometZaIMS", QStringLiteral("s_Izvestaji_IMS_Promet"), od, do_);
}

void clsSir::IzlistajRobuZaIMS(const QDateTime& od, const QDateTime& do_) {
    izlistaj("IzlistajRobuZaIMS", QStringLiteral("s_Izvestaji_IMS_Roba"), od, do_);
}

void clsSir::IzlistajKupceZaIMS(const QDateTime& od, const QDateTime& do_) {
    izlistaj("IzlistajKupceZaIMS", QStringLiteral("s_Izvestaji_IMS_Kupci"), od, do_);
}

}  // namespace zorel
