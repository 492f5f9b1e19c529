#include "payroll/Registracija.h"

#include "core/modMetod.h"
#include "data/Shema.h"
#include "data/Tekst.h"
#include "masterdata/placanja/CiljeviUplata.h"
#include "payroll/clsRata.h"
#include "payroll/clsStampa.h"
#include "payroll/zaposleni/F_Radna_Mesta_List.h"
#include "payroll/zaposleni/Sifarnici.h"
#include "retail/racuni/RateRacuna.h"

namespace zorel::payroll {

void registrujMeni();
void registrujProcedureRadi();

namespace {

// A retail invoice's instalments through clsRata, the invoice as their owner.
void registrujRateRacuna() {
    RateRacuna::postavi(
        {.izlistaj =
             [](int zimId) {
                 clsRata r;
                 r.Izlistaj(0, 0, zimId, 0);
                 return r.rsLista;
             },
         .dodaj =
             [](int zimId, int redBr, const QDateTime& datum, double iznos, double iznosDev,
                double kamata, double kamataDev, const QString& napomena) {
                 return clsRata().Dodaj(0, 0, zimId, 0, redBr, datum, iznos, iznosDev, kamata,
                                        kamataDev, napomena);
             },
         .izmeni =
             [](int rataId, int redBr, const QDateTime& datum, double iznos, double iznosDev,
                double kamata, double kamataDev, const QString& napomena) {
                 return clsRata().Izmeni(rataId, redBr, datum, iznos, iznosDev, kamata, kamataDev,
                                         napomena);
             },
         .brisi = [](int rataId) { return clsRata().Brisi(rataId); }});
}

}  // namespace

void Registruj() {
    // The declared tables' texts before the schema file that names them.
    for (const sifarnici::Sifarnik* l :
         {&kSkolskeSpreme, &kStepeniSkolskihSprema, &kStatusiRadnika, &kRadnaMesta})
        sifarnici::registruj(*l);
    modMetod::registruj(s("F_Radna_Mesta_List"),
                        {[] { return new F_Radna_Mesta_List; }, {s("Show")}});
    Shema::registruj({s("payroll"), 95, s(":/payroll/schema.sql"), {}});
    registrujProcedureRadi();
    registrujProcedureRata();
    registrujRateRacuna();
    // An instalment closed by payment links; its owners (orders, closing notes, retail invoices)
    // are reached through it. Its card lines are a loan's, which come with the loans.
    CiljeviUplata::registruj(
        {s("Rata"), s("Rate"), s("Rata_Id"), s("Rata_Red_Br"), s("Rata_Datum"), {}, {}});
    registrujMeni();
    modMetod::registruj(
        QStringLiteral("clsStampa"),
        {[] { return new clsStampa; },
         {QStringLiteral("PrikaziInterniObracunKamata"),
          QStringLiteral("PrikaziUsluzniObracunKamata"), QStringLiteral("PrikaziBlagajnuBonova"),
          QStringLiteral("PrikaziMaloprodajnePredracune"),
          QStringLiteral("PrikaziPrijemnicuZaMagacionera")}});
}

}  // namespace zorel::payroll
