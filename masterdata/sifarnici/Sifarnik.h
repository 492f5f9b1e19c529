// Sifarnik: the declaration of one code list, the description of its table. Its five procedures
// (s_<Table>_Lista, _Vidi, _Dodaj, _Izmeni, _Brisi), its business class, detail dialog and
// chooser are made from it, and where declared the table's schema text too, so a code list is
// one declaration and the forms hold only its real differences:
//
//   const Sifarnik kDrzave{
//       .tabela = "Drzave", .kljuc = "Drz_Id", .parametarKljuca = "@DrzId",
//       .prefiks = "s_Drzave", .izvor = "BUS.Drzave",
//       .polja = {{.kolona = "Drz_NAZIV", .natpis = "Naziv:", .kontrola = "txtNaziv",
//                  .parametar = "@Naziv", .duzina = 70, .vrsta = Vrsta::Naziv}, ...},
//       .provere = {{"Drz_NAZIV", "Naziv niste uneli !"}},
//       .detalj = {.ime = "F_Drzave_Det", .naslov = " Drzava", ...},
//       .izbor = {.ime = "F_Drzave_Izbor", ...},
//   };
#pragma once
#include "core/modOpsti.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <vector>

namespace zorel {
class F_Sifarnik_Det;
class PozivProcedure;
}  // namespace zorel

namespace zorel::sifarnici {

// How a field is shown and saved.
enum class Vrsta {
    Tekst,    // codes, marks: shown and saved as they are
    Naziv,    // names: UnicodeUWin on showing, WinUUnicode on saving
    Broj,     // a number; blank counts as 0
    Veza,     // the id of an entry of another list, chosen through its chooser
    Potvrda,  // a truth value, a checkbox named by `kontrola`
};

// The column's type in the schema; Izvedeni: from the field's kind (texts VARCHAR(duzina),
// numbers DOUBLE PRECISION, references INTEGER).
enum class Tip { Izvedeni, Tekst, Ceo, Realan, Logicki, Datum };

// What deleting the referenced row does to the referring one (the schema's key).
enum class PriBrisanju { Zabrani, Kaskadno, Praznina };

// A reference to another list: label lbl<kontrola> (its "Tag" holds the id as text, its text
// the name) with the "..." button cmd<kontrola>.
struct Veza {
    QString tabela;            // the referenced table, joined for its name ("Drzave")
    QString kljuc;             // its key; empty: the field's own column
    QString kolonaNaziva;      // its name column, delivered by the list and the view ("Drz_Naziv")
    QString izbor;             // the chooser, made by name ("F_Drzave_Izbor")
    QString izborId;           // the chooser's public id ("Drz_Id")
    QString izborNaziv;        // and name ("Drz_NAZIV")
    bool nulaJePrazno = true;  // a tag "0" is cleared before the chooser opens
    bool brisiKadJePostavljena = false;  // the button clears a set reference instead of choosing
    PriBrisanju priBrisanju = PriBrisanju::Zabrani;
    // The chooser's inputs, set by name before it opens (the generic chooser's class and key).
    QVariantMap ulazi;
    // The name is the chosen row's field `izborNaziv`, read through the chooser's
    // PoljeIzabranog (the generic chooser), not a property of its own.
    bool nazivIzReda = false;
};

// One field of the entry, in the dialog's order.
struct Polje {
    QString kolona;     // the table's column ("Drz_NAZIV"; a reference: its id column)
    QString natpis;     // the caption in the dialog ("Naziv:")
    QString kontrola;   // "txtNaziv"; a reference: the name after lbl/cmd ("Drzava")
    QString parametar;  // the parameter of the add and change ("@Naziv")
    int duzina = 50;    // the longest text
    Vrsta vrsta = Vrsta::Tekst;
    Veza veza;  // Vrsta::Veza only
    // Given explicitly, the add and change bind the type's value: a date its day (midnight), a
    // whole number or a real one (none: 0), a truth value true or false.
    Tip tip = Tip::Izvedeni;
    bool obavezno = false;     // NOT NULL
    QString podrazumevano;     // the schema's DEFAULT; empty: none
    bool prazanJeNull = true;  // an empty text is stored as Null
    // Not in the dialog: a change saves back the value read, an add an empty one (0, false).
    bool skriven = false;
    // The text an add proposes (a checkbox: checked unless empty or "0"); none: empty.
    std::function<QString()> predlog;
    // The table's own spelling of the column and its schema type where they differ from the
    // field's (rows read back carry the table's names); empty: `kolona`, the derived type.
    QString kolonaUSemi;
    QString tipUSemi;
};

// The name field of an entry: "Naziv:" in txtNaziv, saved through "@Naziv" with Unicode letters.
inline Polje poljeNaziva(const QString& kolona, int duzina) {
    return {.kolona = kolona,
            .natpis = QStringLiteral("Naziv:"),
            .kontrola = QStringLiteral("txtNaziv"),
            .parametar = QStringLiteral("@Naziv"),
            .duzina = duzina,
            .vrsta = Vrsta::Naziv};
}

// A scope column (the firm's Kom_Id, an owner's id): the list reads the rows of the value its
// parameter gives, an add and a change store it.
struct Okvir {
    QString kolona;     // "Zok_Id"
    QString parametar;  // "@ZokId"
    QString tabela;     // the referenced table; empty: no reference
    bool obavezno = false;
    QString podrazumevano;
    // The active firm's id where the caller gives none: the list's argument and the add's value.
    bool aktivnaFirma = false;
    // A change keeps the row's value: the entry stays in the scope it was added to.
    bool stalan = false;
};

// Columns whose values no two entries share (scope columns included); the add and the change
// refuse a duplicate with the message.
struct Jedinstvenost {
    QStringList kolone;
    QString poruka;
};

// An index of the declared table.
struct Indeks {
    QString ime;
    QStringList kolone;
    bool jedinstven = false;
};

// A column of the table that is no field of the entry (one the list only reads).
struct KolonaSeme {
    QString ime;
    QString tip;  // "INTEGER"
};

// The schema text of the table, where the folder's schema file has "-- @tabela <Table>" in place
// of it. Columns: the key, the scope columns, the fields (in `red` where given), then `kolone`.
struct OpisSeme {
    bool generisi = false;
    QStringList red;
    std::vector<Indeks> indeksi;
    std::vector<KolonaSeme> kolone;
};

// A table whose rows refer to an entry: the delete refuses an entry still referenced (a table
// the database does not have refers to none).
struct Upotreba {
    QString tabela;
    QString kolona;
};

// A further procedure of the list, registered with the five.
struct DodatnaProcedura {
    QString ime;
    std::function<void(PozivProcedure&)> telo;
};

// One check of the save, in order: a required field (text, or a chosen reference) or a number.
struct Provera {
    QString kolona;
    QString poruka;         // "Naziv niste uneli !"
    bool broj = false;      // the field must hold a number (blank passes)
    bool doslovno = false;  // a required text compared as typed: blanks pass
    bool ceo = false;       // the field must hold a whole number (blank passes)
};

// A grid column (register and chooser).
struct Kolona {
    QString polje;
    QString naslov;  // 7-bit text as written
    int sirina = 100;
    bool fiksna = false;  // keeps `sirina` whatever its caption and data
    QString format;       // the register's number format ("##,##0.0000"); empty: as read
};

struct OpisDetalja {
    QString ime;             // "F_Drzave_Det"
    QString naslov;          // " Drzava"
    QString naslovProvere;   // the title of the check messages
    QString naslovSnimanja;  // the title of "Greska pri unosu"
    // After an add any result but -1 is taken as the id and the dialog closes (also the 0 of
    // an error the class has reported).
    bool zatvoriPosleDodavanja = false;
    // A dialog of the list's own class (one that really differs); empty: the declared dialog.
    std::function<F_Sifarnik_Det*()> napravi;
};

struct OpisIzbora {
    QString ime;          // "F_Drzave_Izbor"; empty: the list has no chooser
    QString naslov;       // " Izbor drzave"
    QString id;           // the public id ("Drz_Id")
    QString naziv;        // the public name ("Drz_NAZIV")
    QStringList dodatno;  // further values returned (column names, also the property names)
    std::vector<Kolona> kolone;
    QString pretraga;  // the name column the search box looks in
    QString sort;      // the order on opening; empty: as listed
    QString preset;    // a filter always in force on the list ("Tt_NAZIV > '\r'"); empty: none
    QString dodaj;     // the caption of the button that adds an entry; empty: not offered
    QString imeDodaj = QStringLiteral("Command1");  // and its name
    bool naNovi = false;                            // after an add the new entry is the current row
    // A button that changes the current entry ("cmdIzmeni", "Izmena mesta"); empty: none.
    QString izmeniDugme;
    QString izmeni;
};

// A menu item without a command ("mnuKartica", "Kartica robe").
struct StavkaMenija {
    QString ime;
    QString natpis;
};

// A further top menu of the register whose items have no command ("mnuIzvestaji", "Izvestaji..").
struct DodatniMeni {
    QString ime;
    QString natpis;
    std::vector<StavkaMenija> stavke;
};

// The register's values and differences (the register frame reads them). The key field is the
// declaration's `kljuc`; the list call's arguments are its `argumentiListe`.
struct OpisRegistra {
    QString ime;           // "F_Drzave"
    QString naslov;        // the caption at load
    QString meni;          // the top menu's objectName ("mnuDrzava")
    QString natpisMenija;  // and caption ("Drzava..")
    std::vector<Kolona> kolone;
    QStringList filteri;        // the fields of txtFilter(0..n), box 0 first
    QStringList tekstovi;       // text columns copied trimmed, "" for Null (DajTekstPolja)
    QStringList nazivi;         // text columns shown by UnicodeUWin
    QString skrivenFilter;      // the name column when the filter frame is hidden; empty: no filter
    QString sort;               // the default sort after loading; empty: as listed
    QString naslovStampe;       // print and export title (7-bit); empty: print does nothing and
                                // mnuStampa is not available
    QString naslovExcela;       // the export's title where it differs; empty: naslovStampe
    QString naslovBrisanja;     // the title of the delete question
    bool izgledSIkonom = true;  // false: the standard look keeps the form's own icon
    bool napraviFilter = false;  // the filter is built by modRs.NapraviFilter ("*" splits the
                                 // text into parts; the frame's filter does so in every register)
    bool vidiUMeniju = false;    // mnuVidi opens the view
    bool stavke = false;         // a toolbar button "Stavke" that does nothing
    std::vector<DodatniMeni> meniji;   // further top menus without commands
    bool posleDodavanjaNadji = false;  // after an add: hidden-frame filter, the new row current
    QString sortPosleDodavanja;  // after an add the list is sorted by it; empty: not re-sorted
    bool naZadnji = false;       // after loading and after an add the last row is current
    bool udeliKolona = true;     // column proportions computed and applied on resize
    bool zanemariGreskeRasporeda = true;
    bool izvoz = true;  // the export menu
    // The frame's short menu: Dodaj, Izmeni, Brisi (Vidi where declared), "Izvoz podataka" with
    // "U Excel" only, Stampa and Izlaz, without separators.
    bool meniOkvira = false;
};

struct Sifarnik {
    QString tabela;           // "Drzave"
    QString kljuc;            // "Drz_Id"
    QString parametarKljuca;  // "@DrzId"
    QString prefiks;          // "s_Drzave"
    QString izvor;            // the error source of the class ("BUS.Drzave")
    std::vector<Polje> polja;
    std::vector<Provera> provere;
    QStringList ostaleKolone;   // further columns the list and the view return
    QStringList redParametara;  // the columns in the order of the add; empty: as polja
    modOpsti::ListaParametara argumentiListe;  // the list call's arguments
    OpisDetalja detalj;
    OpisIzbora izbor;
    OpisRegistra registar;
    // Procedures and forms of the list that its folder registers itself, as they differ from
    // the plain ones: the declaration makes none under these names.
    QStringList svoje;
    std::vector<Okvir> okviri;
    QString redosled;  // the list's order ("Ks_Datum, Ks_Id"); empty: by the key
    OpisSeme sema;
    std::vector<Upotreba> uUpotrebi;
    // The refusal of an entry in use ("%1": how many rows refer to it).
    QString porukaUUpotrebi;
    // The refusal of an entry that a row of any table refers to by the schema's references
    // ("%1": that table); empty: only the tables of uUpotrebi are looked at.
    QString porukaReference;
    std::vector<Jedinstvenost> jedinstveni;
    QString izmenaBezReda;  // the failure of a change of an id that is gone; empty: none
    // Before an add or a change (values by column): false saves nothing (the hook has said
    // why), the add gives 0 and the change false.
    std::function<bool(const QVariantMap& vrednosti)> preSnimanja;
    // After a saved add or change, with the entry's id.
    std::function<void(int id, const QVariantMap& vrednosti)> posleSnimanja;
    std::vector<DodatnaProcedura> procedure;
    // Further names the list procedure answers to, for the callers that use them.
    QStringList imenaListe;
    // A failed add or change reports nothing: the add gives -1 and the change false (the dialog
    // then says "Greska pri unosu").
    bool tihoSnimanje = false;
    // A list that could not be read: the hook says so (none: nothing is shown); the list stays
    // as it was read last.
    std::function<void()> greskaListe;

    const Polje* polje(const QString& kolona) const;
    // The fields in the order of the add and change parameters.
    std::vector<const Polje*> parametri() const;
    QString procedura(const char* radnja) const {
        return prefiks + QLatin1Char('_') + QLatin1String(radnja);
    }
    // The schema type of a field ("VARCHAR(50)", "INTEGER", ...).
    static QString tipKolone(const Polje& p);
    // The table's CREATE TABLE and CREATE INDEX statements, one column a line.
    QString shema() const;
};

// Registers the five procedures of the declared table (plain SQL of both engines) and its
// further ones.
void registrujProcedure(const Sifarnik& s);
// Registers the procedures, the schema text where declared, and the dialog, chooser and register
// by name (the declaration must outlive the program: a static constant). Before the folder's
// schema file is registered, where the table's text is declared.
void registruj(const Sifarnik& s);
// The parameters of an add or a change of the declared list from values by column (the scope
// columns' too: the active firm where the declaration says so), typed and cut by the declaration.
modOpsti::ListaParametara parametriSnimanja(const Sifarnik& s, const QVariantMap& vrednosti);
// Every declaration whose procedures are registered, in order.
const std::vector<const Sifarnik*>& registrovani();
// A new chooser of that name: a declared list's, else the one the dispatcher supplies (never
// an open one, which may be the caller's own); nullptr when there is none.
std::unique_ptr<QObject> napraviIzbor(const QString& ime);
// Whether napraviIzbor has a declared code list's chooser of that name.
bool imaIzbor(const QString& ime);
// The proposal of a code: the number after the highest of the table's codes (of the active
// firm where the table has one), left-padded with "0" to `sirina` characters; none when it
// no longer fits the `duzina` characters of the column (an error is reported and gives none).
std::function<QString()> sledecaSifra(const QString& tabela, const QString& kolona, int sirina,
                                      int duzina);
// The chooser of a reference as the declaration describes it, shown modally: true with its
// id and name when it gave an id above 0. "Meni nije definisan" when there is none.
bool izaberiVezu(const Veza& v, int& id, QString& naziv);

}  // namespace zorel::sifarnici
