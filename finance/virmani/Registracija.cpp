// Payment orders: the schema, the procedures, the forms and the class by name.
#include "core/modMetod.h"
#include "data/Shema.h"
#include "finance/virmani/F_Virman.h"
#include "finance/virmani/F_Virmani_Det.h"
#include "finance/virmani/F_Virmani_Lista.h"
#include "finance/virmani/Pre_Fx_Virmani.h"
#include "finance/virmani/clsVirman.h"
#include "sales/izlazne/VezeUplata.h"
#include "ui/IzborOkvir.h"

#include <QLineEdit>

namespace zorel {
// Defined in F_Virmani_Vrste_Izbor.cpp and declared here by hand, so a changed signature or
// namespace there has to be repeated here.
IzborOkvir::Opis F_Virmani_Vrste_Izbor();
}

namespace zorel::finance::virmani {

void registrujProcedure();

// Makes the forms and the class reachable by name. Each factory creates a new object without a
// parent, so its lifetime is up to whoever asks for it. The list beside a factory names the
// methods offered for calling by name.
void Registruj() {
    Shema::registruj({QStringLiteral("finance.virmani"),
                      76,
                      QStringLiteral(":/finance/virmani/schema.sql"),
                      {}});
    registrujProcedure();
    const QStringList show{QStringLiteral("Show")};
    modMetod::registruj(QStringLiteral("F_Virmani_Lista"),
                        {[]() -> QObject* { return new F_Virmani_Lista; }, show});
    modMetod::registruj(QStringLiteral("F_Virmani_Det"),
                        {[]() -> QObject* { return new F_Virmani_Det; }, show});
    modMetod::registruj(QStringLiteral("Pre_Fx_Virmani"),
                        {[]() -> QObject* { return new Pre_Fx_Virmani; }, show});
    IzborOkvir::registruj(F_Virmani_Vrste_Izbor, show);
    modMetod::registruj(QStringLiteral("clsVirman"), {[]() -> QObject* { return new clsVirman; },
                                                      {QStringLiteral("StampaJednogVirmana")}});
    // The books fill the order's boxes, then the two-order print shows the form.
    sales::izlazne::postaviStampuVirmana([](const sales::izlazne::NalogVirmana& n) {
        // The shared form instance is filled because clsVirman::stampaj() shows that same
        // instance. Boxes not set here, such as the model numbers, are left as they are.
        F_Virman& f = F_Virman::instanca();
        f.txtDuznik->setText(n.duznik);
        f.txtPrimalac->setText(n.primalac);
        f.txtSvrhaPlacanja->setText(n.svrha);
        f.txtSifraPlacanja->setText(n.sifra);
        f.txtValuta->setText(n.valuta);
        f.txtIznos->setText(n.iznos);
        // An empty debtor account keeps whatever the box already holds; the other texts overwrite
        // their boxes even when empty.
        if (!n.racunDuznika.isEmpty()) f.txtRacunDuznika->setText(n.racunDuznika);
        f.txtPozivNaBrojDuznika->setText(n.pozivDuznika);
        f.txtRacunPrimaoca->setText(n.racunPrimaoca);
        f.txtPozivNaBrojPrimaoca->setText(n.pozivPrimaoca);
        // A local copy, because the order is const and StampaDvaVirmana() takes a non-const
        // reference.
        int pl = n.plIdPrimaoca;
        clsVirman().StampaDvaVirmana(pl);
    });
}

}  // namespace zorel::finance::virmani
