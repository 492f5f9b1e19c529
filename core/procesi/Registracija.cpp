/*
 * Registers the schema module of the processes, with its first rows, and their procedures. For
 * version 1 the seeding inserts the eight module roots under fixed ids with rights for the
 * administrators' role, brings the identity of Procesi in line and then adds three top-level
 * entries through UpisiMeni. The order matters, because UpisiMeni leaves the numbering of its rows
 * to the database.
 */
#include "core/procesi/Registracija.h"

#include "core/procesi/Meni.h"
#include "data/Dijalekt.h"
#include "data/Shema.h"
#include "data/Sql.h"

namespace zorel::core::procesi {

void registrujProcedure();

namespace {

using zorel::procesi::Meni;
using zorel::procesi::StavkaMenija;

// The ids are fixed because menu entries name their root by these same Modul values.
struct Koren {
    int id;
    const char* naziv;
};
// The main window's module buttons, in their order.
const Koren kKoreni[] = {
    {zorel::procesi::OpstiMaticniPodaci, "Opšti matični podaci"},
    {zorel::procesi::Robno, "Robno"},
    {zorel::procesi::Proizvodnja, "Proizvodnja"},
    {zorel::procesi::Maloprodaja, "Maloprodaja"},
    {zorel::procesi::Finansije, "Finansije"},
    {zorel::procesi::OsnovnaSredstva, "Osnovna sredstva"},
    {zorel::procesi::ObracunZarada, "Obračun zarada"},
    {zorel::procesi::GlavnaKnjiga, "Glavna  knjiga"},
};

void semeProcesiRegistracija(const QSqlDatabase& db, int verzija) {
    if (verzija != 1) return;
    int rbr = 0;
    for (const Koren& k : kKoreni) {
        // The place in the menu follows the array and not the id: Robno has id 15 but position 2.
        // The one text serves as both the system name and the caption.
        Sql::izvrsi(db,
                    QStringLiteral(
                        "INSERT INTO Procesi (Proc_Id, Proc_Sistemsko_Ime, Proc_Naziv, Proc_Metod, "
                        "Proc_Meni_Rbr, Proc_ToolBar_Rbr, Kls_Id, Kls_Id_BUS, Kls_Id_Baza, "
                        "Proc_Id_Roditelj, Proc_Vidljiv_U_Meniju, Proc_CSharp) VALUES "
                        "(:id, :n, :n, '', :r, 0, NULL, NULL, NULL, 0, -1, 0)"),
                    {{QStringLiteral("id"), k.id},
                     {QStringLiteral("n"), QString::fromUtf8(k.naziv)},
                     {QStringLiteral("r"), ++rbr}});
        zorel::procesi::DodeliPravaAdministratorima(db, k.id);
    }
    // The roots went in with explicit ids, up to 129. The numbers handed out next must continue
    // above that, or they could collide with a root, and dodajMeni, which reads back the highest
    // Proc_Id, would take a root for its new row.
    Dijalekt::uskladiIdentitet(db, QStringLiteral("Procesi"), QStringLiteral("Proc_Id"));
    // The permission tokens of the administration and settings menus, and the companion
    // program's reports.
    zorel::procesi::UpisiMeni(
        db,
        Meni{
            StavkaMenija{
                .naziv = "Administracija", .sistemskoIme = "Administracija", .uMeniju = false},
            StavkaMenija{.naziv = "Podesavanje", .sistemskoIme = "Podesavanje", .uMeniju = false},
            StavkaMenija{.naziv = "Izveštaji",
                         .sistemskoIme = "procIzvestaji",
                         .pratilac = true,
                         .uMeniju = false},
        });
}

}  // namespace

void Registruj() {
    Shema::registruj({QStringLiteral("core.procesi"), 14,
                      QStringLiteral(":/core/procesi/schema.sql"), semeProcesiRegistracija});
    registrujProcedure();
}

}  // namespace zorel::core::procesi
