/*
 * Registers the schema module of languages and phrases together with its seed function, and then
 * the procedures that work on those tables. The seed turns the table of phrase pairs below into
 * rows: a phrase goes to Labele, and its English text goes to Prevodi, tied to the phrase's new id
 * and to the id of the language named Engleski.
 */
#include "core/jezici/Registracija.h"

#include "data/Shema.h"
#include "data/Sql.h"

namespace zorel::core::jezici {

// Defined in procedures.cpp. The declaration has to stay outside the unnamed namespace, or it
// would name a different function, local to this file, and the link would fail.
void registrujProcedure();

namespace {

struct Prevod {
    // The phrase is compared as a whole text, so inner blanks, dots and letters such as Š must be
    // exactly those on the screen: "Glavna  knjiga" has two blanks and is not found under a
    // spelling with one. Leave out blanks at the ends, because clsJezici::KljucFraze strips them
    // from the text it looks up.
    const char* fraza;
    const char* engleski;
};

// The English of what a new user meets first: the main window, the standard toolbar, the
// sign-in form, the message dialog and the common buttons. Phrases as the program shows them.
const Prevod kEngleski[] = {
    // The main window: title, module buttons, panels.
    {"Poslovni informacioni sistem - ZOREL", "Business information system - ZOREL"},
    {"Opšti matični podaci", "General master data"},
    {"Robno", "Goods"},
    {"Proizvodnja", "Production"},
    {"Maloprodaja", "Retail"},
    {"Finansije", "Finance"},
    {"Osnovna sredstva", "Fixed assets"},
    {"Obračun zarada", "Payroll"},
    {"Glavna  knjiga", "General ledger"},
    {"Ceo meni", "Whole menu"},
    {"Glavni meni", "Main menu"},
    {"Precica", "Shortcut"},
    {"Dodaj precicu", "Add shortcut"},
    {"Korisnik", "User"},
    {"Firma", "Firm"},
    // Its menus.
    {".. Administracija ..", ".. Administration .."},
    {"Korisnici", "Users"},
    {"Uloge korisnika u sistemu", "User roles"},
    {"Programske akcije i prava pristupa", "Program actions and access rights"},
    {"Aktivnosti korisnika", "User activities"},
    {"Definicija", "Definition"},
    {"Hronologija", "History"},
    {"Racunari", "Computers"},
    {".. Podesavanje ..", ".. Settings .."},
    {"Promena aktivnog printera", "Change the active printer"},
    {"Klase, svojstva", "Classes, properties"},
    {"Prevodi", "Translations"},
    {"Promena jezika", "Change language"},
    {"Podesavanje parametara sistema", "System parameters"},
    {"..Servis..", "..Service.."},
    {"Izvršavanje skripta", "Run a script"},
    {"Bekap baze", "Database backup"},
    {"Sredjivanje avansa", "Repair of advance links"},
    {"Rduzeva baze", "Database restore"},
    {"..Distribuirana obrada..", "..Distributed processing.."},
    {"Slanje podataka u knjigovodstvenu agenciju", "Send data to the accounting agency"},
    {"Prijem podataka od komitenta u knjigovodstvenu agenciju",
     "Receive data from a client in the accounting agency"},
    {"Slanje podataka iz poslovne jedinice u centralu",
     "Send data from a business unit to the head office"},
    {"Prijem podataka iz poslovne jedinice u centralu",
     "Receive data from a business unit in the head office"},
    {"Prenos sifarnika na udaljenu poslovnu jedinicu",
     "Send the code lists to a remote business unit"},
    {"Prenos sifarnika u centralu", "Send the code lists to the head office"},
    {"Povezivanje na udaljenu bazu podataka", "Connect to a remote database"},
    {"Povezivanje na udaljenu bazu podataka.", "Connect to a remote database."},
    {"Povezivanje na lokalnu bazu podataka.", "Connect to the local database."},
    {"..Komitenti..", "..Clients.."},
    {"Evidencija komitenata", "Client register"},
    {"Promena aktivnog komitenta", "Change the active client"},
    {"..Uputstva..", "..Help.."},
    {"Uputstvo za koriscenje programa", "User manual"},
    {"O programu..", "About.."},
    {".. Izlaz ..", ".. Exit .."},
    // Its toolbar.
    {"Pregledi", "Overviews"},
    {"1. Prihodi - rashodi", "1. Income - expenses"},
    {"1. Excel dokumenti", "1. Excel documents"},
    {"2. Word obrasci", "2. Word templates"},
    {"3. Word dokumenti", "3. Word documents"},
    {"Kontrola", "Control"},
    // The standard toolbar: captions and tips.
    {"Dodaj", "Add"},
    {"Izmeni", "Edit"},
    {"Brisi", "Delete"},
    {"Vidi", "View"},
    {"Izbor", "Choice"},
    {"Trazi", "Find"},
    {"Stavke", "Items"},
    {"Print", "Print"},
    {"Sume", "Totals"},
    {"Prvi", "First"},
    {"Preth", "Prev."},
    {"Sled.", "Next"},
    {"Zadnji", "Last"},
    {"Dodaj <F5>", "Add <F5>"},
    {"Izmeni <F6>", "Edit <F6>"},
    {"Brisi <F7>", "Delete <F7>"},
    {"Vidi <F8>", "View <F8>"},
    {"Sortiranje <F9>", "Sort <F9>"},
    {"Selekcija <F10>", "Selection <F10>"},
    {"Filter <F11>", "Filter <F11>"},
    {"Trazi <F12>", "Find <F12>"},
    {"Stampa", "Print"},
    {"Prethodni", "Previous"},
    // The sign-in form.
    {"Prijava korisnika", "User sign-in"},
    {"Korisničko ime:", "User name:"},
    {"Lozinka:", "Password:"},
    {"Ulaz", "Sign in"},
    {"Prijava", "Sign-in"},
    // The message dialog.
    {"Klikni", "OK"},
    {"Da", "Yes"},
    {"Ne", "No"},
    {"Odustajem", "Cancel"},
    {"Greška", "Error"},
    // Common buttons, captions and grid columns.
    {"Odaberi", "Choose"},
    {"Odustani", "Cancel"},
    {"Snimi", "Save"},
    {"Izlaz", "Exit"},
    {"Izlaz..", "Exit.."},
    {"Selektuj", "Select"},
    {"Dodaj stavku", "Add item"},
    {"Briši stavku", "Delete item"},
    {"Naziv", "Name"},
    {"Naziv:", "Name:"},
    {"Šifra", "Code"},
    {"Šifra:", "Code:"},
    {"Napomena", "Note"},
    {"Napomena:", "Note:"},
    {"Datum", "Date"},
    {"Datum:", "Date:"},
    {"Iznos", "Amount"},
    {"Ukupno", "Total"},
    {"Aktivan", "Active"},
    {"Fraza:", "Phrase:"},
    {"Prevod", "Translation"},
    {"Prevod:", "Translation:"},
    {"Prevod..", "Translation.."},
    {"Izbor jezika", "Language choice"},
    {"Labele", "Labels"},
    {"Izvoz podataka", "Data export"},
    {"U Excel", "To Excel"},
};

// A phrase added to kEngleski reaches only a database for which this runs with version 1.
void seme(const QSqlDatabase& db, int verzija) {
    // Any other version number leaves the data alone, so the same phrases are not inserted again
    // for a later version.
    if (verzija != 1) return;
    // The language row must exist before the seed runs. MIN returns one row in any case: the
    // lowest id if several languages have this name, and Null if none has it, which would then be
    // bound as Jz_Id of the translations below.
    const QVariant engleski = Sql::skalar(
        db, QStringLiteral("SELECT MIN(Jz_Id) FROM Jezici WHERE Jz_Naziv = 'Engleski'"));
    // One pair gives two rows. For {"Robno", "Goods"}, Labele receives "Robno" and returns its new
    // id, say 3; Prevodi then receives 3, the id of English and "Goods". Existing phrases are not
    // looked for, as s_Labele_Dodaj does, so a phrase should stand in the table once.
    for (const Prevod& p : kEngleski) {
        // RETURNING gives the generated key in the same statement, and the translation needs it,
        // so the phrase has to be inserted first. The literals are narrow UTF-8 strings; fromUtf8
        // keeps letters such as Š and č intact.
        const QVariant id = Sql::skalar(
            db, QStringLiteral("INSERT INTO Labele (Lbl_NAZIV) VALUES (:f) RETURNING Lbl_Id"),
            {{QStringLiteral("f"), QString::fromUtf8(p.fraza)}});
        Sql::izvrsi(
            db,
            QStringLiteral("INSERT INTO Prevodi (Lbl_Id, Jz_Id, Prev_Tekst) VALUES (:l, :j, :t)"),
            {{QStringLiteral("l"), id},
             {QStringLiteral("j"), engleski},
             {QStringLiteral("t"), QString::fromUtf8(p.engleski)}});
    }
}

}  // namespace

void Registruj() {
    // The script is read from the Qt resources (":/"), so it has to be listed there under this
    // path. The seed function is passed along as a callback and is not called here.
    Shema::registruj(
        {QStringLiteral("core.jezici"), 15, QStringLiteral(":/core/jezici/schema.sql"), seme});
    // Enters the s_Jezici_* and s_Labele_* procedures in KatalogProcedura under the names
    // clsJezici calls them by.
    registrujProcedure();
}

}  // namespace zorel::core::jezici
