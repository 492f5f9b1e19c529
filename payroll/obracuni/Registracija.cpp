// The payroll runs at start-up: their procedures and those of their payments, the declared run
// ("OP"), the header dialog, the chamber contributions' register and the two choosers by name.
#include "core/modMetod.h"
#include "payroll/obracuni/F_Komore.h"
#include "payroll/obracuni/F_Obracuni_Plata_Det.h"
#include "payroll/obracuni/Izbori.h"
#include "payroll/obracuni/KnjizenjeObracuna.h"
#include "payroll/obracuni/ObracunPlata.h"
#include "stock/dokumenti/OpisDokumenta.h"

namespace zorel::payroll {

void registrujProcedureObracuna();
void registrujProcedureVirmanaObracuna();
void registrujProcedureObrazacaObracuna();

void registrujObracune() {
    registrujProcedureObracuna();
    registrujProcedureVirmanaObracuna();
    registrujProcedureObrazacaObracuna();
    dokumenti::registruj({.kod = QStringLiteral("OP"),
                          .knjizneVrednosti = KnjizneVrednostiObracuna,
                          .deklaracija = opisObracunaPlata()});
    modMetod::registruj(QStringLiteral("F_Obracuni_Plata_Det"),
                        {[] { return new F_Obracuni_Plata_Det; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_Komore"),
                        {[] { return new F_Komore; }, {QStringLiteral("Show")}});
    modMetod::registruj(
        QStringLiteral("F_Obracun_Plata_Izbor"),
        {[] { return F_Obracun_Plata_Izbor::napravi(); }, {QStringLiteral("Show")}});
    IzborOkvir::registruj(&F_TOP_Izbor::opis, {QStringLiteral("Show")});
}

}  // namespace zorel::payroll
