/*
 * Shows a trade record book as a register whose rows come from kepo_ and can be edited, printed
 * and exported. Selekcija stores the chosen location or business unit, article type and period in
 * members, and napuni later reads them to pick the builder. Lista then passes the builder's rows
 * through ListaEkrana, which adds the running columns needed by the grid and the print. The flag
 * blnUslugeUMaloprodaji switches selection, building, row editing and print headings to the
 * services book, so it has to be set before the selection runs.
 */
#include "retail/kepu/Pre_KEPO.h"

#include "core/Modalno.h"
#include "core/firme/clsKomitent.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "ledger/izvestaji/Firma.h"
#include "ledger/knjige/Pre_TK_Det.h"
#include "ledger/knjige/PrenosKnjige.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "retail/kepu/rptKEPO.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "stock/lokacije/clsZLG.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"

#include <QLabel>

namespace zorel {
namespace {
const QString kNaslovPreKEPO = QStringLiteral("KEPU");
const QString kIznosPreKEPO = QStringLiteral("##,##0.00");
const QString kDatumPreKEPO = QStringLiteral("dd.MM.yy");
// The order matters: ListaEkrana takes the first two names for the charge and discharge columns
// and adds the payment amount separately, after its date.
const QStringList kIznosiPreKEPO = {QStringLiteral("Zaduzenje"), QStringLiteral("Razduzenje"),
                                    QStringLiteral("Iznos_Uplate")};

modRs::KolonaGrida iznosPreKEPO(const char* polje, const char* naslov) {
    return {s(polje), s(naslov), 1400, true, modRs::Poravnanje::Desno, kIznosPreKEPO};
}
}  // namespace

// The column names must match the fields that ListaEkrana creates. Saldo is left out of the summed
// columns because it is already a running balance, and adding its rows up would give a meaningless
// figure.
Pre_KEPO::Pre_KEPO(QWidget* parent)
    : RegistarKnjige(
          {.ime = s("Pre_KEPO"),
           .naslov = s("KEPU knjiga"),
           .kolone = {{s("Red_Br"), s("Rbr."), 600},
                      {s("Datum"), s("Datum"), 1000, true, modRs::Poravnanje::Opste, kDatumPreKEPO},
                      {s("Opis"), s("Opis knji`enja"), 4500},
                      iznosPreKEPO("Zaduzenje", "Zadu`enje"),
                      iznosPreKEPO("Razduzenje", "Razdu`enje"),
                      {s("Datum_Uplate"), s("Datum uplate"), 1000, true, modRs::Poravnanje::Opste,
                       kDatumPreKEPO},
                      iznosPreKEPO("Iznos_Uplate", "Iznos uplate"),
                      iznosPreKEPO("Saldo", "Saldo")},
           .filteri = {s("Opis")},
           .sume = s("Zaduzenje,Razduzenje,Iznos_Uplate"),
           .dugmad = dugmadKnjige(),
           .izborKolona = false},
          {.meni = "mnuTK", .natpis = "KEPU..", .izvoz = true, .naslovPoruka = kNaslovPreKEPO},
          parent) {}

Pre_KEPO::~Pre_KEPO() {
    blnUslugeUVeleprodaji = false;
    blnUslugeUMaloprodaji = false;
}

// Returns true only when both the subject of the book and the period were chosen. Backing out of
// the location or the period sets blnOdustao only while nothing is loaded yet, so a register
// already open is not abandoned.
bool Pre_KEPO::Selekcija() {
    Sesija& ses = sesija();
    if (blnUslugeUMaloprodaji) {
        const int pl = PlIdAktivneFirme();
        clsPravnaLica_BUS pravna;
        // Clearing the unit first means that a firm without units, or a cancelled picker, gives
        // the services book with unit 0 instead of keeping the previous choice.
        lngPjId = 0;
        strPJ.clear();
        if (pravna.IzlistajPoslovneJedinice(pl) && pravna.rsPJLista.RecordCount() > 0) {
            const auto f = modMetod::PrikaziIzbor(s("F_PL_Izbor_PJ"), {{"Pl_Id", pl}});
            const int pj = f ? f->property("Pj_Id").toInt() : 0;
            if (pj > 0) {
                lngPjId = pj;
                strPJ = f->property("Pj_Naziv").toString();
            }
        }
    } else {
        F_Zlg_Izbor izbor(this);
        izbor.strWhere = {UslovZLG::komisionIliNijeMaloprodaja()};
        Modalno::PrikaziModalno(&izbor);
        if (!izbor.blnIzbor || izbor.Zlg_Id <= 0) {
            lngZlgId = 0;
            strLager.clear();
            if (!ucitan()) ses.blnOdustao = true;
            return false;
        }
        lngZlgId = izbor.Zlg_Id;
        strLager = izbor.Zlg_Naziv;
        lngTrId = 0;
        // The type is asked for only when the location holds more than one. A cancelled picker or
        // a negative id becomes 0, which means no particular type.
        if (clsKEPO::ImaViseTipovaULageru(lngZlgId)) {
            const auto tip = modMetod::PrikaziIzbor(s("F_Tip_Robe_Izbor"));
            lngTrId = tip ? std::max(0, tip->property("Tr_Id").toInt()) : 0;
        }
    }
    if (!IzaberiPeriod()) {
        if (!ucitan()) ses.blnOdustao = true;
        return false;
    }
    // A first selection only stores the choice; a register that is already loaded must be reloaded
    // to show it.
    if (ucitan()) Ucitaj();
    return true;
}

// Refills kepo_.rsLista from the stored selection. Without a location or valid dates it gets an
// empty list, so Lista still has a record set to work on.
void Pre_KEPO::napuni() {
    if (blnUslugeUMaloprodaji) {
        kepo_.NapuniListuZaUslugeUMaloprodaji(dtOd, dtDo, lngPjId);
        return;
    }
    if (lngZlgId <= 0 || !dtOd.isValid() || !dtDo.isValid()) {
        kepo_.rsLista = clsKEPO::praznaLista();
        return;
    }
    // The end of the period decides for the whole book: 1 December 2009 to 31 January 2010 is
    // built entirely in the layout from 2010. The location's pricing matters only from that year
    // on.
    if (dtDo.year() < 2010) {
        kepo_.NapuniListu(lngZlgId, lngTrId, dtOd, dtDo);
        return;
    }
    clsZLG zlg;
    zlg.PostaviSvojstva(lngZlgId);
    if (zlg.blnProdCen)
        kepo_.NapuniListu2010(lngZlgId, lngTrId, dtOd, dtDo);
    else
        kepo_.NapuniListu2010_NabavnaCena(lngZlgId, lngTrId, dtOd, dtDo);
}

RecordSet Pre_KEPO::ListaEkrana(const RecordSet& knjiga, bool usluge) {
    using namespace AdoTip;
    QVector<PoljeDefinicija> polja = {
        {s("Red_Br"), adInteger, 4}, {s("Datum"), adDBTimeStamp, 8}, {s("Opis"), adVarWChar, 400}};
    // Only the first two amounts go here, so that the payment date comes before the payment
    // amount.
    for (const QString& p : kIznosiPreKEPO.mid(0, 2)) polja.push_back({p, adDouble, 8});
    polja.push_back({s("Datum_Uplate"), adDBTimeStamp, 8});
    polja.push_back({s("Iznos_Uplate"), adDouble, 8});
    for (const char* pre : {"DONOS_", "PRENOS_"})
        for (const QString& p : kIznosiPreKEPO)
            polja.push_back({QLatin1String(pre) + p, adDouble, 8});
    polja.push_back({s("Saldo"), adDouble, 8});
    polja.push_back({s("Kepu_Id"), adInteger, 4});
    RecordSet z = RecordSet::napravi(polja);
    RecordSet k = knjiga;
    // Built from the same names as the DONOS_ and PRENOS_ fields above, so a change to the list
    // reaches both.
    knjige::TekuciZbirovi zbirovi(kIznosiPreKEPO);
    double saldo = 0;
    if (k.IsOpen()) k.MoveFirst();
    for (; k.IsOpen() && !k.BOF() && !k.Eof(); k.MoveNext()) {
        z.AddNew();
        if (!usluge) z.setValue(s("Kepu_Id"), k.value(s("Kepu_Id")));
        for (const char* p :
             {"Red_Br", "Datum", "Opis", "Zaduzenje", "Razduzenje", "Datum_Uplate", "Iznos_Uplate"})
            z.setValue(QLatin1String(p), k.value(QLatin1String(p)));
        zbirovi.upisi(z, k);
        // Payments do not enter the balance, and an empty amount counts as 0. A charge of 100
        // followed by a discharge of 30 gives balances of 100 and then 70.
        saldo += k.value(s("Zaduzenje")).toDouble() - k.value(s("Razduzenje")).toDouble();
        z.setValue(s("Saldo"), saldo);
        z.Update();
    }
    if (z.RecordCount() > 0) z.MoveFirst();
    return z;
}

RecordSet Pre_KEPO::Lista() {
    napuni();
    RecordSet z = ListaEkrana(kepo_.rsLista, blnUslugeUMaloprodaji);
    panelStatusa("Panel2")->setText(blnUslugeUMaloprodaji ? s("Usluge u maloprodaji") : strLager);
    return z;
}

// Returns 0 when there is no manual row to act on: in the services book, with no current row, or
// on a row whose Kepu_Id is 0 or empty.
int Pre_KEPO::tekuciRucniId() const {
    if (blnUslugeUMaloprodaji || tekuciRed() < 0) return 0;
    return vrednost(s("Kepu_Id")).toInt();
}

int Pre_KEPO::dijalogReda(int editMod, int kepuId) {
    Pre_TK_Det f(this);
    f.blnKepu = true;
    f.blnTK = false;
    f.TK_Id = 0;
    f.EditMod = editMod;
    f.Kepu_Id = kepuId;
    Modalno::PrikaziModalno(&f);
    // Read after the modal dialog closes, so the caller gets the id the dialog left there, which
    // may differ from the one passed in.
    return f.Kepu_Id;
}

bool Pre_KEPO::brisiRed(int kepuId) { return kepo_.KEPU_Brisi(kepuId); }

void Pre_KEPO::Stampaj() {
    if (brojRedova() == 0) return;
    rptKEPO::Postavke p;
    p.firma = ledger::izvestaji::DajPodatkeFirme();
    clsZLG zlg;
    if (lngZlgId > 0) zlg.PostaviSvojstva(lngZlgId);
    p.txtNaslov = rptKEPO::Naslov(zlg);
    if (blnUslugeUMaloprodaji) {
        p.txtLager = s("Usluge u maloprodaji");
        clsPravnaLica_BUS pravna;
        // Without a unit the address lines of the services book stay empty; the unit's record is
        // read only after its lookup succeeds.
        if (lngPjId > 0 && pravna.VidiPoslovnuJedinicu(lngPjId) &&
            pravna.rsPJJedna.RecordCount() > 0) {
            p.txtAdresaLagera = s("Poslovna jedinica: ") + strPJ;
            p.txtOJ = s("Adresa: ") + pravna.rsPJJedna.value(s("Pj_Adresa")).toString();
        }
    } else {
        p.txtLager = s("Lager: ") + strLager;
        p.txtOJ = zlg.strOj;
        if (!zlg.strAdresa.isEmpty()) p.txtAdresaLagera = zlg.strAdresa + s(", ") + zlg.strMesto;
    }
    // Prints the rows as the grid shows them, with the carry columns they already hold, so the
    // book is not built again.
    rptKEPO::Prikazi(p, modRs::PrikazaniRedovi(grid()));
    activateWindow();
}

void Pre_KEPO::UExcel() {
    IzlazListe izlaz = zaIzlaz();
    modExcel::IzveziListu(izlaz.redovi, izlaz.kolone, s("KEPO knjiga:") + strLager);
}

}  // namespace zorel
