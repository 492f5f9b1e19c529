/*
 * Edits one incoming advance on two tabs, the header and its cost rows, in mode 2 for a new
 * advance, 1 for changes and 0 for viewing. pripremi fills both from Zua_Id and locks what the
 * mode, a posting or a split forbids. The header is written by Snimi, while a cost row is written
 * at each edit, after which the grid is read again and the header taken from the sum of the rows.
 * Rows need the id of a saved advance, so the cost tab opens after the first save. citanje_ marks
 * a fill by code, so the VAT handler can tell it from a click.
 */
#include "purchasing/avansi/F_Ur_Avansi_Det.h"

#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Formatiranje.h"
#include "data/modFont.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "purchasing/avansi/UlazniAvans.h"
#include "purchasing/avansi/UnosAvansa.h"
#include "purchasing/avansi/clsAvansniTroskovi.h"
#include "purchasing/knjiga/KarticaTroskova.h"
#include "sales/avansi/Izbor.h"
#include "sales/avansi/Zajednicko.h"
#include "ui/DatumPolje.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/VezaPolje.h"
#include "ui/forma/modRs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "data/Tekst.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
using purchasing::avansi::SaberiTroskoveAvansa;

const QString kNaslovAvansaDet = QStringLiteral("Ulazni avansni ra~un");
const QString kIznosAvansaDet = QStringLiteral("##,##0.00");
// Position of the second addTab call below; the two have to change together.
constexpr int kTabTroskovaAvansa = 1;

// An empty box counts as 0.
bool jeIznos(const QString& v) { return v.isEmpty() || JeBroj(v); }

int idTroska(const RecordSet& r, const char* k) {
    return int(DajBrojPolja(r.value(QLatin1String(k))));
}

// Rows are added to this set by position, so NapuniTroskove must give its values in exactly this
// field order.
RecordSet skupTroskovaAvansa() {
    const auto i = [](const char* k) {
        return PoljeDefinicija{QLatin1String(k), AdoTip::adInteger, 4};
    };
    const auto d = [](const char* k) {
        return PoljeDefinicija{QLatin1String(k), AdoTip::adDouble, 8};
    };
    return RecordSet::napravi({i("Uat_Id"),
                               i("Tur_Id"),
                               i("Tr_Id"),
                               i("Por_Id"),
                               {s("Tur_Naziv"), AdoTip::adVarWChar, 150},
                               {s("Tr_Naziv"), AdoTip::adVarWChar, 70},
                               d("Por_Stopa"),
                               {s("Tur_Odbija_PDV"), AdoTip::adBoolean, 2},
                               d("Uat_Iznos"),
                               d("Uat_Porez"),
                               i("Zua_Red_Br")});
}

}  // namespace

F_Ur_Avansi_Det::F_Ur_Avansi_Det(QWidget* parent)
    : Detalj(s("F_Ur_Avansi_Det"), s(" Ulazni avansni racun"), parent) {
    lblPL = new VezaPolje("lblPL", "cmdPL", {s("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"});
    lblPL->naKlik(this, [this] { cmdPL_Click(); });
    lblTR = new QLabel(s("TR:"));
    lblTR->setObjectName(s("lblTR"));
    txtRbr = polje("txtRbr", 10);
    unos::SamoBroj(txtRbr, true);
    txtBrDok = polje("txtBrDok", 30);
    // 30 December 1899 is day zero of OLE dates and stands here until a date is set; ProveriUnos
    // refuses a zero date.
    dtpDatum = new DatumPolje(s("dtpDatum"), QDate(1899, 12, 30));
    lblUgovor =
        new VezaPolje("lblUgovor", "cmdUgovor", {s("F_Ugovori_Izbor"), "Ugo_Id", "Ugo_Naziv"});
    lblUgovor->naKlik(this, [this] { cmdUgovor_Click(); });
    chkPDV = new QCheckBox(QString::fromUtf8(" (da li je dobavljač u PDV-u)"));
    chkPDV->setObjectName(s("chkPDV"));
    lblTur = new VezaPolje("lblTur", "cmdTur", {s("F_Ur_Tip_Izbor"), "Tur_Id", "Tur_NAZIV"});
    lblTur->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    txtVrednost = polje("txtVrednost", 20);
    lblPorez = new VezaPolje("lblPorez", "cmdPorez", {s("F_Porez_Izbor"), "Por_Id", "Por_Opis"});
    lblPorez->naKlik(this, [this] { cmdPorez_Click(); });
    txtPorez = polje("txtPorez", 20);
    txtNapomena = new QPlainTextEdit;
    txtNapomena->setObjectName(s("txtNapomena"));

    RedoviForme r(frmOsn);
    r.red(QString::fromUtf8("Dobavljač:"), lblPL);
    r.red(QString(), lblTR);
    r.red(s("Redni broj:"), txtRbr);
    r.red(s("Broj dokumenta:"), txtBrDok);
    r.red(QString::fromUtf8("Datum računa:"), dtpDatum);
    r.red(s("Ugovor:"), lblUgovor);
    r.red(s("PDV:"), chkPDV);
    r.red(QString::fromUtf8("Tip troška:"), lblTur);
    r.red(s("Vrednost:"), txtVrednost, s("din (sa porezom)"));
    r.red(s("Poreska stopa:"), lblPorez);
    r.red(s("Iznos poreza:"), txtPorez, s("din"));
    r.red(s("Napomena:"), txtNapomena);
    r.zavrsi();

    // The card is kept alive by kartica_; the members below are second pointers to its widgets and
    // model.
    kartica_ = std::make_unique<KarticaTroskova>(this, "frmTekuciRacuni");
    frmTekuciRacuni = kartica_->okvir;
    cmdDodaj = kartica_->cmdDodaj;
    cmdBrisi = kartica_->cmdBrisi;
    grdTroskovi = kartica_->grdTroskovi;
    modelTroskova_ = kartica_->model;
    zaglavlje_ = {
        txtVrednost, txtPorez, chkPDV, lblTur, lblPorez, this, forma::poljaForme(kUlazniAvans)};

    SSTab = new QTabWidget;
    SSTab->setObjectName(s("SSTab"));
    SSTab->addTab(frmOsn, s("Osnovni podaci"));
    SSTab->addTab(frmTekuciRacuni, QString::fromUtf8("Troškovi"));
    postaviTelo(SSTab);
    snimiNaEnter(txtNapomena);

    connect(cmdDodaj, &QPushButton::clicked, this, &F_Ur_Avansi_Det::cmdDodaj_Click);
    connect(cmdBrisi, &QPushButton::clicked, this, &F_Ur_Avansi_Det::cmdBrisi_Click);
    // toggled also fires when code sets the box, which is why pdvPromenjen passes citanje_ on.
    connect(chkPDV, &QCheckBox::toggled, this, &F_Ur_Avansi_Det::pdvPromenjen);
    connect(modelTroskova_, &RecordSetModel::izmenjeno, this, &F_Ur_Avansi_Det::izmenjenaCelija);
    connect(grdTroskovi, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        DugmeTroska(modelTroskova_->imePolja(i.column()), i.row());
    });
}

F_Ur_Avansi_Det::~F_Ur_Avansi_Det() = default;

RecordSet& F_Ur_Avansi_Det::rsTroskovi() { return modelTroskova_->recordSet(); }

void F_Ur_Avansi_Det::Procitaj() { pripremi(); }

void F_Ur_Avansi_Det::pripremi() {
    // Both tabs are enabled first because this runs a second time on the same dialog: a new
    // advance has the cost tab off, and after its first save Snimi calls here again in mode 1.
    for (int i = 0; i < 2; ++i) SSTab->setTabEnabled(i, true);
    SSTab->setCurrentIndex(0);
    if (EditMod == 2) {
        novi();
        SSTab->setTabEnabled(kTabTroskovaAvansa, false);
    } else {
        prikaziAvans();
        lblPL->dugme()->setVisible(EditMod != 1 || !blnKnjFin);
    }
    frmTekuciRacuni->setEnabled(EditMod != 0);
    if (EditMod != 2) {
        NapuniTroskove();
        // snimi is false here: opening an advance shows the sum of its rows without writing it.
        SumirajTroskove(false, true, true);
    }
    // A split advance takes its value, tax, rate and cost type from its rows.
    const bool slozeni = EditMod != 2 && clsZurAvansi().DaLiRacunImaSlozeneTroskove(Zua_Id);
    zaglavlje_.zakljucajSlozene(slozeni);
    if (EditMod == 1 && blnKnjFin) zaglavlje_.zakljucajKnjizene();
}

void F_Ur_Avansi_Det::novi() {
    citanje_ = true;
    zua_.PostaviInicijalneVrednosti();
    forma::obrisi(*this, kUlazniAvans);
    forma::prikaziVrednost(*this, kUlazniAvans, "Zua_Red_Br", zua_.lngRedBr);
    forma::prikaziVrednost(*this, kUlazniAvans, "Zua_Datum", Sat::danas().startOfDay());
    lblTR->setText(s("TR:"));
    // Called directly because toggled stays silent when the box already had the same state, and
    // the handler still has to run for the empty form.
    pdvPromenjen();
    citanje_ = false;
}

void F_Ur_Avansi_Det::prikaziAvans() {
    // An id that is 0 or cannot be loaded gives the empty form of a new advance; EditMod is not
    // touched.
    if (Zua_Id == 0 || !zua_.PostaviSvojstva(Zua_Id)) return novi();
    citanje_ = true;
    forma::prikazi(*this, kUlazniAvans,
                   UlazniAvans{.plId = zua_.lngPlId,
                               .ugoId = zua_.lngUgoId,
                               .turId = zua_.lngTurId,
                               .porId = zua_.lngPorId,
                               .redBr = zua_.lngRedBr,
                               .brDok = zua_.strBrdok,
                               .datum = zua_.datDatum,
                               .pdv = zua_.blnPDV,
                               .vrednost = zua_.dblVrednost,
                               .porez = zua_.dblPorez,
                               .napomena = zua_.strNapomena,
                               .plNaziv = zua_.strPL,
                               .ugovor = zua_.strBrUgo + u':' + zua_.strNazivUgo,
                               .turNaziv = zua_.strTurNaziv,
                               .stopa = zua_.strPorez});
    // Without VAT a stored rate is not shown, and the two lines below also take away the means to
    // enter a rate or a tax.
    if (!zua_.blnPDV) forma::prikaziIzbor(*this, kUlazniAvans, "Por_Id", 0, QString());
    lblPorez->dugme()->setVisible(zua_.blnPDV);
    txtPorez->setEnabled(zua_.blnPDV);
    lblTR->setText(unosKnjige::TekuciRacunDobavljaca(zua_.lngPlId));
    citanje_ = false;
}

void F_Ur_Avansi_Det::pdvPromenjen() { zaglavlje_.pdvPromenjen(citanje_); }

// ---- Choice buttons

void F_Ur_Avansi_Det::cmdPL_Click() {
    const F_PL_Izbor::Rezultat r = F_PL_Izbor::Izaberi();
    if (r.Pl_Id <= 0) return;
    lblPL->postavi(r.Pl_Id, modFont::ZaPrikaz(r.Pl_Naziv));
    // citanje_ is off here, so the supplier's VAT status acts as if the user had clicked the box.
    forma::prikaziVrednost(*this, kUlazniAvans, "Zua_PDV", r.blnPDV);
    lblTR->setText(unosKnjige::TekuciRacunDobavljaca(r.Pl_Id));
}

void F_Ur_Avansi_Det::cmdUgovor_Click() {
    // One button does both: with a contract set it clears it, and the next click opens the
    // chooser.
    if (lblUgovor->id() != 0) return lblUgovor->obrisi();
    const auto f = avansi::PrikaziIzbor("F_Ugovori_Izbor");
    if (!f || f->property("Ugo_Id").toInt() <= 0) return;
    lblUgovor->postavi(f->property("Ugo_Id").toInt(),
                       modFont::UnicodeUWin(f->property("Ugo_Br_Dok").toString()) + u':' +
                           modFont::UnicodeUWin(f->property("Ugo_Naziv").toString()));
}

void F_Ur_Avansi_Det::cmdPorez_Click() { zaglavlje_.izaberiStopu(s(" ")); }

// ---- Cost rows

void F_Ur_Avansi_Det::NapuniTroskove() {
    clsAvansniTroskovi t;
    t.Izlistaj(Zua_Id);
    RecordSet r = skupTroskovaAvansa();
    for (RecordSet& l = t.rsLista; l.IsOpen() && !l.Eof(); l.MoveNext()) {
        const auto v = [&](const char* k) { return l.value(QLatin1String(k)); };
        // A goods type counts as deductible whatever the cost type flag says: Tr_Id 4 gives true
        // with Tur_Odbija_PDV null, while Tr_Id 0 takes the flag as it is.
        const bool roba = idTroska(l, "Tr_Id") > 0;
        r.dodajRed({v("Uat_Id"), v("Tur_Id"), v("Tr_Id"), v("Por_Id"), v("Tur_NAZIV"),
                    v("Tr_NAZIV"), v("Por_Stopa"), roba || DajLogickoPolja(v("Tur_Odbija_PDV")),
                    v("Uat_Iznos"), v("Uat_Porez"), QVariant()});
    }
    r.zavrsiUcitavanje();
    kartica_->prikazi(r);
    const int d = modRs::Poravnanje::Desno;
    modRs::PostaviKolone(grdTroskovi,
                         {{s("Tur_Naziv"), s("Tip tro{ka"), 2200},
                          {s("Tr_Naziv"), s("Tip robe"), 1800},
                          {s("Por_Stopa"), s("Stopa"), 700},
                          {s("Tur_Odbija_PDV"), s("Odbija PDV"), 900},
                          {s("Uat_Iznos"), s("Iznos sa PDV"), 1400, true, d, kIznosAvansaDet},
                          {s("Uat_Porez"), s("   PDV"), 1200, true, d, kIznosAvansaDet}});
    modelTroskova_->setIzmenljivaPolja({s("Uat_Iznos"), s("Uat_Porez")});
    // The last row becomes current; posleTroska moves on to a given Uat_Id, and with 0 it stays
    // here.
    if (r.RecordCount() > 0)
        grdTroskovi->setCurrentIndex(modelTroskova_->index(r.RecordCount() - 1, 0));
}

void F_Ur_Avansi_Det::SumirajTroskove(bool snimi, bool prikazi, bool dugmad) {
    const unosKnjige::ZbirTroskova z = SaberiTroskoveAvansa(Zua_Id);
    // Without rows the header stands on its own amounts, so it is neither zeroed nor saved;
    // deleting the last row likewise leaves the previous sum in the header.
    if (!z.imaRedova) return;
    if (snimi) purchasing::avansi::SnimiZbirTroskovaAvansa(Zua_Id, z);
    if (prikazi) {
        // Read after the save above, so the cost type and rate shown are the stored ones that
        // belong to the new sum.
        zua_.PostaviSvojstva(Zua_Id);
        citanje_ = true;
        zaglavlje_.prikaziZbir(z, zua_.lngTurId, zua_.lngPorId);
        forma::prikaziVrednost(*this, kUlazniAvans, "Zua_PDV", zua_.blnPDV);
        citanje_ = false;
    }
    if (dugmad) zaglavlje_.dugmadZbira(z);
}

void F_Ur_Avansi_Det::upisiTrosak(RecordSet& r) {
    // Writes the whole row, so r must hold the unchanged fields too and not just the edited one.
    clsAvansniTroskovi().Izmeni(idTroska(r, "Uat_Id"), idTroska(r, "Tur_Id"), idTroska(r, "Tr_Id"),
                                idTroska(r, "Por_Id"), DajBrojPolja(r.value(s("Uat_Iznos"))),
                                DajBrojPolja(r.value(s("Uat_Porez"))));
}

// The grid again, on the row of that id when there is one, and the header from the rows.
void F_Ur_Avansi_Det::posleTroska(int uatId) {
    NapuniTroskove();
    if (uatId > 0) kartica_->naRed("Uat_Id", uatId);
    // Saving the sum here keeps the stored header in step with the rows after each change, even
    // when the dialog is then closed without Snimi.
    SumirajTroskove(true, true, true);
}

void F_Ur_Avansi_Det::cmdDodaj_Click() {
    // A row carries a cost type or a goods type. Giving up the first chooser opens the second, and
    // giving up both adds nothing.
    int tur = IzaberiId("F_Ur_Tip_Izbor", "Tur_Id"), tr = 0;
    if (tur <= 0) {
        tur = 0;
        tr = IzaberiId("F_Tip_Robe_Izbor", "Tr_Id");
        if (tr <= 0) return;
    }
    // No chosen rate becomes 0 and the row is added all the same; its amounts start at 0 and are
    // typed in the grid.
    const int por = std::max(0, IzaberiId("F_Porez_Izbor", "Por_Id"));
    clsAvansniTroskovi().Dodaj(Zua_Id, tur, tr, por, 0, 0);
    posleTroska(0);
    grdTroskovi->setFocus();
}

void F_Ur_Avansi_Det::cmdBrisi_Click() {
    const QModelIndex i = grdTroskovi->currentIndex();
    if (rsTroskovi().RecordCount() == 0 || !i.isValid()) return;
    clsAvansniTroskovi().Brisi(idTroska(kartica_->red(i.row()), "Uat_Id"));
    posleTroska(0);
}

void F_Ur_Avansi_Det::izmenjenaCelija(int red, int /*kolona*/) {
    RecordSet r = kartica_->red(red);
    upisiTrosak(r);
    posleTroska(idTroska(r, "Uat_Id"));
}

void F_Ur_Avansi_Det::DugmeTroska(const QString& polje, int red) {
    static const QStringList dugmad{s("Tur_Naziv"), s("Tr_Naziv"), s("Por_Stopa")};
    if (!dugmad.contains(polje) || rsTroskovi().RecordCount() == 0 || EditMod == 0) return;
    RecordSet r = kartica_->red(red);
    // Opens a chooser and writes the picked id into the row, clearing the field named by brisi. A
    // cost type thus removes the goods type and the reverse, while a rate clears nothing. False
    // means nothing was picked and r is unchanged.
    const auto uzmi = [&](const char* forma, const char* id, const char* brisi) {
        const int izabran = IzaberiId(forma, id);
        if (izabran <= 0) return false;
        r.setValue(QLatin1String(id), izabran);
        if (brisi) r.setValue(QLatin1String(brisi), QVariant());
        return true;
    };
    bool izmena = false;
    if (polje == QLatin1String("Tur_Naziv")) {
        izmena = uzmi("F_Ur_Tip_Izbor", "Tur_Id", "Tr_Id");
    } else if (polje == QLatin1String("Tr_Naziv")) {
        izmena = uzmi("F_Tip_Robe_Izbor", "Tr_Id", "Tur_Id");
    } else if (idTroska(r, "Por_Id") > 0) {
        // The rate cell works as a switch: with Por_Id 3 a click clears it, and the next click,
        // finding no rate, opens the chooser.
        r.setValue(s("Por_Id"), QVariant());
        izmena = true;
    } else {
        izmena = uzmi("F_Porez_Izbor", "Por_Id", nullptr);
    }
    if (izmena) upisiTrosak(r);
    // Runs without a change as well, so the grid is reloaded and the header saved after a
    // cancelled choice too.
    posleTroska(idTroska(r, "Uat_Id"));
}

// ---- Checks and save

bool F_Ur_Avansi_Det::ProveriUnos() {
    const auto greska = [](const char* t) {
        modOpsti::PrikaziGresku(kNaslovAvansaDet, QLatin1String(t));
        return false;
    };
    UlazniAvans a;
    forma::procitaj(*this, kUlazniAvans, a);
    const auto otkucano = [this](const char* kolona) {
        return forma::otkucano(*this, kUlazniAvans, kolona);
    };
    if (a.plId <= 0) return greska("Dobavlja~a niste uneli !");
    if (otkucano("Zua_Br_Dok").isEmpty()) return greska("Broj dokumenta niste uneli !");
    if (avansi::jeNulti(a.datum)) return greska("Datum niste uneli !");
    if (!jeIznos(otkucano("Zua_Vrednost")) || !jeIznos(otkucano("Zua_Porez")))
        return greska("Neispravna vrednost !");
    // Cost rows carry their own rates: a split over several leaves the header without one.
    const bool imaRedove = EditMod != 2 && rsTroskovi().RecordCount() > 0;
    // For example a tax of 200 with no rate is refused on a new advance, and accepted when cost
    // rows exist.
    if (a.porez != 0 && a.porId <= 0 && !imaRedove) return greska("Imate porez, a nemate stopu !");
    // Asked for in mode 1 alone: a new advance may be saved without a cost type, and Snimi then
    // opens the cost tab.
    if (EditMod == 1 && !imaRedove && a.turId <= 0) return greska("Tip tro{ka niste uneli !");
    const int id = EditMod == 2 ? 0 : Zua_Id;
    int redBr = a.redBr;
    // Cleared first, since an earlier attempt in the same dialog may have set it.
    zua_.blnPonovljenRedniBroj = false;
    // The ordinal is checked within the year of the advance's date, so 15 may be taken in one year
    // and free in another.
    if (purchasing::avansi::RedniBrojAvansaZauzet(id, redBr, a.datum.date().year())) {
        const int uneti = redBr;
        const bool snimi = unosKnjige::SnimitiSaZauzetimRednim(kNaslovAvansaDet, redBr, [id] {
            return purchasing::avansi::SledeciRedniBrojAvansa(id);
        });
        // A replaced ordinal is written to its box even when saving is given up, and Snimi reads
        // it from there.
        if (redBr != uneti) forma::prikaziVrednost(*this, kUlazniAvans, "Zua_Red_Br", redBr);
        if (!snimi) return false;
        zua_.blnPonovljenRedniBroj = true;  // "Ne": saved with the repeated ordinal
    }
    return true;
}

void F_Ur_Avansi_Det::Snimi() {
    if (!ProveriUnos()) return;
    UlazniAvans a;
    forma::procitaj(*this, kUlazniAvans, a);
    zua_.lngPlId = a.plId;
    zua_.lngTurId = a.turId;
    zua_.lngPorId = a.porId;
    zua_.lngUgoId = a.ugoId;
    zua_.lngRedBr = a.redBr;
    zua_.strBrdok = a.brDok;
    zua_.datDatum = a.datum;
    zua_.dblVrednost = a.vrednost;
    zua_.dblPorez = a.porez;
    zua_.blnPDV = a.pdv;
    zua_.strNapomena = a.napomena;
    if (EditMod == 2) {
        const int redBr = zua_.lngRedBr;
        const int id = zua_.Dodaj();
        // -1 is announced here; 0 or another negative id ends without a message, the dialog
        // staying open with its entries.
        if (id == -1) return modOpsti::PrikaziGresku(kNaslovAvansaDet, s("Greska pri unosu"));
        if (id <= 0) return;
        // An ordinal another workstation took meanwhile was replaced by the next free one.
        if (zua_.lngRedBr != redBr) {
            forma::prikaziVrednost(*this, kUlazniAvans, "Zua_Red_Br", zua_.lngRedBr);
            modOpsti::PrikaziPoruku(2, 2, kNaslovAvansaDet,
                                    RedniBroj::PorukaZamenjenogBroja(
                                        QString::number(redBr), QString::number(zua_.lngRedBr)));
        }
        // Set before the dialog ends, because the register reads Zua_Id to find the new row.
        Zua_Id = id;
        if (zua_.lngTurId > 0) return accept();
        // Without a cost type the split is entered next, the dialog staying open.
        EditMod = 1;
        // From here on the dialog edits the saved advance, so a second save calls Izmeni and adds
        // no second one.
        pripremi();
        zapamtiPolja();
        // Must follow pripremi, which selects the first tab.
        SSTab->setCurrentIndex(kTabTroskovaAvansa);
        cmdDodaj->setFocus();
        return;
    }
    const int r = zua_.Izmeni(Zua_Id);
    if (r == -1) return modOpsti::PrikaziGresku(kNaslovAvansaDet, s("Greska pri unosu"));
    // 0 keeps the dialog open without a message; another result closes it as saved.
    if (r != 0) accept();
}

}  // namespace zorel
