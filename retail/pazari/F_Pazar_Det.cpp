#include "retail/pazari/F_Pazar_Det.h"

#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/RedniBroj.h"
#include "core/firme/clsKomitent.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "masterdata/klasifikacija/clsTipRobe.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "ui/DatumPolje.h"
#include "ui/forma/VezaPolje.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovPazDet = QStringLiteral("Pazar");

QString tag(const VezaPolje* v) { return v->natpis()->property("Tag").toString().trimmed(); }
// A tag of "0" counts as empty.
bool prazan(const VezaPolje* v) { return tag(v).isEmpty() || tag(v) == QLatin1String("0"); }
int idIzTaga(const VezaPolje* v) { return tag(v).toInt(); }

void postaviTag(VezaPolje* v, const QString& t, const QString& natpis) {
    v->natpis()->setProperty("Tag", t);
    v->natpis()->setText(natpis);
}

// A blank amount passes as 0; anything else must read as a number.
std::optional<double> iznos(const QLineEdit* e) {
    const QString t = e->text().trimmed();
    if (t.isEmpty()) return 0.0;
    bool ok = false;
    const double v = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

QString broj(double v) { return QString::number(v, 'g', 15); }

}  // namespace

F_Pazar_Det::F_Pazar_Det(QWidget* parent) : Detalj(s("F_Pazar_Det"), s(" Dnevni pazar"), parent) {
    dtpDatum = new DatumPolje(s("dtpDatum"), NultiDan());
    txtRbr = polje("txtRbr", 10);
    txtVrednost = polje("txtVrednost", 20);
    txtNabavnaVrednost = polje("txtNabavnaVrednost", 20);
    txtKontrolniBroj = polje("txtKontrolniBroj", 50);
    txtNapomena = polje("txtNapomena", 250);
    const auto veza = [this](const char* l, const char* b, VezaPolje::Izbor izbor,
                             void (F_Pazar_Det::*f)()) {
        return new VezaPolje(l, b, std::move(izbor), this, f);
    };
    lblLag = veza("lblLag", "cmdZlg", {s("F_Zlg_Izbor"), "Zlg_Id", "Zlg_Naziv"},
                  &F_Pazar_Det::cmdZlg_Click);
    lblPJ = veza("lblPJ", "cmdPJ", {s("F_PL_Izbor_PJ"), "Pj_Id", "Pj_Naziv"},
                 &F_Pazar_Det::cmdPJ_Click);
    lblTipRobe = veza("lblTipRobe", "cmdTipRobe", {s("F_Tip_Robe_Izbor"), "Tr_Id", "Tr_NAZIV"},
                      &F_Pazar_Det::cmdTipRobe_Click);
    lblPorez = veza("lblPorez", "cmdPorez", {s("F_Porez_Izbor"), "Por_Id", "Por_Opis"},
                    &F_Pazar_Det::cmdPorez_Click);
    lblNacinPlacanja = veza("lblNacinPlacanja", "cmdNacinPlacanja",
                            {s("F_Nacin_Placanja_Izbor"), "Npl_Id", "Npl_NAZIV"},
                            &F_Pazar_Det::cmdNacinPlacanja_Click);
    lblVpk = veza("lblVpk", "cmdVpk", {s("F_Vrste_Platnih_Kartica_Izbor"), "Vpk_Id", "Vpk_NAZIV"},
                  &F_Pazar_Det::cmdVpk_Click);
    lblStatus = veza("lblStatus", "cmdStatus", {}, &F_Pazar_Det::cmdStatus_Click);

    auto* f = new QFormLayout(frmOsn);
    f->addRow(s("Datum:"), dtpDatum);
    f->addRow(s("Redni broj:"), txtRbr);
    f->addRow(s("Lager:"), lblLag);
    f->addRow(s("Poslovna jedinica:"), lblPJ);
    f->addRow(s("Tip robe:"), lblTipRobe);
    f->addRow(s("Porez:"), lblPorez);
    f->addRow(QString::fromUtf8("Način plaćanja:"), lblNacinPlacanja);
    f->addRow(s("Vrsta kartice:"), lblVpk);
    f->addRow(s("Status prodaje:"), lblStatus);
    auto* vr = new QWidget;
    auto* h = new QHBoxLayout(vr);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(txtVrednost);
    h->addWidget(new QLabel(s("din")));
    f->addRow(s("Vrednost:"), vr);
    f->addRow(s("Nab. vrednost:"), txtNabavnaVrednost);
    f->addRow(s("Kontrolni broj:"), txtKontrolniBroj);
    f->addRow(s("Napomena:"), txtNapomena);
    auto* telo = new QWidget;
    auto* v = new QVBoxLayout(telo);
    v->addWidget(frmOsn);
    postaviTelo(telo);
}

F_Pazar_Det::~F_Pazar_Det() = default;

int F_Pazar_Det::Prikazi(int editMod, int pazId, int zlgId, QWidget* parent) {
    F_Pazar_Det d(parent);
    d.EditMod = editMod;
    d.Paz_Id = pazId;
    d.Zlg_Id = zlgId;
    Modalno::PrikaziModalno(&d);
    return d.Paz_Id;
}

void F_Pazar_Det::podrazumevane() {
    clsTipRobe tr;
    tr.Izlistaj();
    if (tr.rsLista.IsOpen()) {
        RecordSet rob = tr.rsLista;
        rob.setFilter(s("Tr_Oznaka = 'ROB'"));
        if (!rob.Eof())
            postaviTag(lblTipRobe, QString::number(rob.value(s("Tr_Id")).toInt()),
                       modFont::ZaPrikaz(DajTekstPolja(rob.value(s("Tr_Naziv")))));
    }
    paz_.PostaviInicijalneVrednosti(Zlg_Id);
    txtRbr->setText(QString::number(paz_.lngRbr));
    dtpDatum->postavi(paz_.datDatum);
    txtVrednost->setText(s("0"));
    txtNabavnaVrednost->setText(s("0"));
    txtKontrolniBroj->clear();
    txtNapomena->clear();
    postaviTag(lblStatus, s("1"), modFont::ZaPrikaz(s("Redovna prodaja")));
}

void F_Pazar_Det::Procitaj() {
    if (EditMod == 2 || Paz_Id == 0) return podrazumevane();
    if (!paz_.PostaviSvojstva(Paz_Id)) return;
    txtRbr->setText(QString::number(paz_.lngRbr));
    dtpDatum->postavi(paz_.datDatum);
    const auto ref = [](VezaPolje* v, int id, const QString& naziv) {
        postaviTag(v, QString::number(id), modFont::ZaPrikaz(naziv));
    };
    ref(lblLag, paz_.lngZlgId, paz_.strZlg);
    ref(lblPJ, paz_.lngPjId, paz_.strPjNaziv);
    ref(lblTipRobe, paz_.lngTrId, paz_.strTr);
    ref(lblNacinPlacanja, paz_.lngNplId, paz_.strNpl);
    if (paz_.lngVpkId > 0)
        ref(lblVpk, paz_.lngVpkId, paz_.strVpk);
    else
        postaviTag(lblVpk, QString(), QString());
    if (paz_.lngPorId > 0)
        postaviTag(lblPorez, QString::number(paz_.lngPorId), broj(paz_.dblStopa));
    else
        postaviTag(lblPorez, QString(), QString());
    ref(lblStatus, paz_.lngSmrId, paz_.strSmrNaziv);
    txtVrednost->setText(broj(paz_.dblVrednost));
    txtNabavnaVrednost->setText(broj(paz_.dblNabavnaVrednost));
    txtKontrolniBroj->setText(paz_.strKontrolniBroj);
    txtNapomena->setText(paz_.strNapomena);
}

void F_Pazar_Det::Snimi() {
    const auto greska = [](const char* t) { modOpsti::PrikaziGresku(kNaslovPazDet, s(t)); };
    if (dtpDatum->jePrazan() || !dtpDatum->vrednost().isValid())
        return greska("Obavezan unos datuma");
    const QString rbr = txtRbr->text().trimmed();
    if (rbr.isEmpty()) return greska("Obavezan redni broj");
    bool ceo = false;
    const int lngRbr = rbr.toInt(&ceo);
    if (!ceo) return greska("Neispravan redni broj");
    const auto vrednost = iznos(txtVrednost), nabavna = iznos(txtNabavnaVrednost);
    if (!vrednost || !nabavna) return greska("Neispravan iznos");
    if (tag(lblPorez).isEmpty()) return greska("Porez je obavezan za unos");
    if (tag(lblTipRobe).isEmpty()) return greska("Tip robe je obavezan za unos");
    if (tag(lblNacinPlacanja).isEmpty()) return greska("Na~in pla}anja robe je obavezan za unos");

    if (EditMod != 2) paz_.PostaviSvojstva(Paz_Id);
    paz_.lngRbr = lngRbr;
    paz_.lngZlgId = idIzTaga(lblLag);
    paz_.lngPjId = idIzTaga(lblPJ);
    paz_.lngTrId = idIzTaga(lblTipRobe);
    paz_.lngPorId = idIzTaga(lblPorez);
    paz_.lngNplId = idIzTaga(lblNacinPlacanja);
    paz_.lngVpkId = idIzTaga(lblVpk);
    paz_.lngSmrId = idIzTaga(lblStatus);
    paz_.datDatum = dtpDatum->vrednost();
    paz_.dblVrednost = *vrednost;
    paz_.dblNabavnaVrednost = *nabavna;
    paz_.strKontrolniBroj = txtKontrolniBroj->text();
    const QString napomena = txtNapomena->text();
    const int r = EditMod == 2 ? paz_.Dodaj(napomena) : paz_.Izmeni(Paz_Id, napomena);
    if (r == -1) return greska("Greska pri unosu");
    if (r < 1) return;
    // A proposal another workstation took meanwhile was replaced by the next free ordinal.
    if (EditMod == 2 && paz_.lngRbr != lngRbr) {
        txtRbr->setText(QString::number(paz_.lngRbr));
        modOpsti::PrikaziPoruku(2, 2, kNaslovPazDet,
                                RedniBroj::PorukaZamenjenogBroja(QString::number(lngRbr),
                                                                 QString::number(paz_.lngRbr)));
    }
    Paz_Id = r;
    accept();
}

void F_Pazar_Det::cmdZlg_Click() {
    if (!prazan(lblLag)) return postaviTag(lblLag, QString(), QString());
    lblLag->izaberiSa([](QObject* f) {
        if (auto* z = qobject_cast<F_Zlg_Izbor*>(f))
            z->strWhere.push_back(UslovZLG::jeste(UslovZLG::Kolona::Maloprodaja));
    });
}

void F_Pazar_Det::cmdPJ_Click() {
    if (!prazan(lblPJ)) return postaviTag(lblPJ, QString(), QString());
    QVariant plId;
    PravnoLiceAktivneFirme(&plId);
    lblPJ->izaberiSa([&](QObject* f) { f->setProperty("Pl_Id", plId.toInt()); });
}

void F_Pazar_Det::cmdTipRobe_Click() { lblTipRobe->izaberi(); }

void F_Pazar_Det::cmdPorez_Click() { lblPorez->izaberi(); }

void F_Pazar_Det::cmdNacinPlacanja_Click() { lblNacinPlacanja->izaberi(); }

void F_Pazar_Det::cmdVpk_Click() {
    if (idIzTaga(lblVpk) > 0) return postaviTag(lblVpk, QString(), QString());
    lblVpk->izaberi();
}

void F_Pazar_Det::cmdStatus_Click() {
    if (idIzTaga(lblStatus) != 1)
        return postaviTag(lblStatus, s("1"), modFont::ZaPrikaz(s("Redovna prodaja")));
    izbori::Opcije& o = izbori::opcije();
    o.lngBrojOpcija = 4;
    o.strNaziv1 = modFont::ZaPrikaz(s("Reprezentacija"));
    o.strNaziv2 = modFont::ZaPrikaz(s("Povra}aj"));
    o.strNaziv3 = modFont::ZaPrikaz(s("Fiskalni ra~un"));
    o.strNaziv4 = modFont::ZaPrikaz(s("Storno"));
    o.lngOpcija = 0;
    izbori::Prikazi(o);
    if (o.lngOpcija > 0) postaviTag(lblStatus, QString::number(o.lngOpcija + 1), o.strNaziv);
}

}  // namespace zorel
