#include "production/nalozi/F_Radni_Nalog_List.h"

#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "production/Redovi.h"
#include "production/nalozi/F_Radni_Nalog_Det.h"
#include "ui/report/modStampa.h"

#include <QMenu>

namespace zorel {
namespace {

const QString kNaslovRadniNalogList = QStringLiteral("Radni nalog");

QVector<PoljeDefinicija> polja() {
    return {{QStringLiteral("Znl_Id"), AdoTip::adInteger, 4},
            {QStringLiteral("Znl_Red_Br"), AdoTip::adInteger, 4},
            {QStringLiteral("Znl_Br_Dok"), AdoTip::adVarWChar, 20},
            {QStringLiteral("Znl_Datum"), AdoTip::adDate, 8},
            {QStringLiteral("Vrednost_Materijala"), AdoTip::adDouble, 8},
            {QStringLiteral("Vrednost_Proizvoda"), AdoTip::adDouble, 8},
            {QStringLiteral("Razlika"), AdoTip::adDouble, 8},
            {QStringLiteral("Znl_Napomena"), AdoTip::adVarWChar, 250}};
}

}  // namespace

modRs::KoloneGrida F_Radni_Nalog_List::koloneZaglavljaRegistra() {
    return {{"Znl_Red_Br", "Rbr", 700},
            {"Znl_Br_Dok", "Broj", 1200},
            {"Znl_Datum", "Datum", 1200, true, modRs::Poravnanje::Opste, "dd.mm.yyyy"},
            {"Vrednost_Materijala", "Vrednost materijala", 1700, true, modRs::Poravnanje::Desno,
             "##,##0.00"},
            {"Vrednost_Proizvoda", "Vrednost proizvoda", 1700, true, modRs::Poravnanje::Desno,
             "##,##0.00"},
            {"Razlika", "Razlika", 1500, true, modRs::Poravnanje::Desno, "##,##0.00"},
            {"Znl_Napomena", "Opis", 4000}};
}

F_Radni_Nalog_List::F_Radni_Nalog_List(QWidget* parent)
    : Registar({.ime = QStringLiteral("F_Radni_Nalog_List"),
                .naslov = QStringLiteral(" Radni nalozi"),
                .kolone = koloneZaglavljaRegistra(),
                .filteri = {QStringLiteral("Znl_Br_Dok"), QStringLiteral("Znl_Napomena")},
                .sume = QStringLiteral("Vrednost_Materijala,Vrednost_Proizvoda,Razlika")},
               parent) {
    QMenu* meni = meniRegistra("mnuRadniNalog", "Radni nalog..", "mnuIzmeni", false);
    stavkaMenija(meni, "mnuVidi", "Vidi");
    krajMenija(meni, false);
    QMenu* izvestaji = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izvestaji, "mnuTrebovanja", "Trebovanja po nalogu",
                 [this] { Trebovanja_Click(); });
    stavkaMenija(izvestaji, "mnuPredajnice", "Predajnice po nalogu",
                 [this] { Predajnice_Click(); });
    izlazNaTraci();
}

RecordSet F_Radni_Nalog_List::Lista() {
    rn_.Izlistaj();
    RecordSet rs = production::prepisi(polja(), rn_.rsZlista);
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const double razlika =
            modStandardneFunkcije::DajBrojPolja(rs.value(QStringLiteral("Vrednost_Materijala"))) -
            modStandardneFunkcije::DajBrojPolja(rs.value(QStringLiteral("Vrednost_Proizvoda")));
        rs.setValue(QStringLiteral("Razlika"),
                    ZaokruziNaParno(razlika, 2) == 0 ? QVariant() : QVariant(razlika));
        rs.Update();
    }
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

RecordSet F_Radni_Nalog_List::procitaj(int znlId) {
    rn_.Vidi(znlId);
    return production::prepisiRed(polja(), rn_.rsZJedno);
}

int F_Radni_Nalog_List::tekuciId() const { return vrednost(QStringLiteral("Znl_Id")).toInt(); }

bool F_Radni_Nalog_List::imaRed() const { return brojRedova() > 0 && tekuciRed() >= 0; }

bool F_Radni_Nalog_List::proknjizen(int znlId) {
    rn_.Vidi(znlId);
    const RecordSet& rs = rn_.rsZJedno;
    if (!rs.IsOpen() || rs.Eof() ||
        !modStandardneFunkcije::DajLogickoPolja(rs.value(QStringLiteral("Znl_Proknjizeno_Rob"))))
        return false;
    modOpsti::PrikaziPoruku(2, 2, kNaslovRadniNalogList,
                            QStringLiteral("Radni nalog je proknji`en u robno!"));
    return true;
}

void F_Radni_Nalog_List::Dodaj() {
    const int id = F_Radni_Nalog_Det::Prikazi(2, 0, this);
    if (id < 1) return;
    const RecordSet red = procitaj(id);
    if (red.IsOpen()) DodajRed(red);
}

// The row shows what is stored whether or not the dialog saved; `Razlika` keeps its value.
void F_Radni_Nalog_List::Izmeni() {
    if (!imaRed() || proknjizen(tekuciId())) return;
    const QVariant razlika = vrednost(QStringLiteral("Razlika"));
    RecordSet red = procitaj(F_Radni_Nalog_Det::Prikazi(1, tekuciId(), this));
    if (!red.IsOpen()) return;
    red.setValue(QStringLiteral("Razlika"), razlika);
    red.Update();
    OsveziRed(red);
}

void F_Radni_Nalog_List::Vidi() {
    if (imaRed()) F_Radni_Nalog_Det::Prikazi(0, tekuciId(), this);
}

void F_Radni_Nalog_List::Brisi() {
    if (!imaRed() || proknjizen(tekuciId())) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovRadniNalogList, QStringLiteral("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!rn_.Brisi(tekuciId()))
        return modOpsti::PrikaziGresku(kNaslovRadniNalogList, QStringLiteral("Neuspe{no brisanje"));
    UkloniRed();
}

void F_Radni_Nalog_List::Stampaj() {
    if (brojRedova() == 0) return;
    IzlazListe izlaz = zaIzlaz();
    modStampa::StampajListu(izlaz.redovi, izlaz.grid, QStringLiteral("Lista radnih naloga"),
                            RecordSet(), izlaz.sume);
    Prvi();
}

void F_Radni_Nalog_List::otvori(const char* forma) {
    if (!imaRed()) return;
    QObject* f = modMetod::NapraviFormu(QLatin1String(forma));
    if (!f) return modMetod::MeniNijeDefinisan();
    f->setProperty("lngZnlId", tekuciId());
    if (auto* w = qobject_cast<QWidget*>(f)) modMetod::Prikazi(w);
}

void F_Radni_Nalog_List::Trebovanja_Click() { otvori("F_Trebovanje_Lista"); }

void F_Radni_Nalog_List::Predajnice_Click() { otvori("F_Predajnica_Lista"); }

}  // namespace zorel
