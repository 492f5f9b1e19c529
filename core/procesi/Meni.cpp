/*
 * Turns menu entries declared in code into rows of Procesi, adds the classes they name to Klase
 * and gives the administrators' role its rights. RegistrujMeni hands Shema a module whose seeding
 * function passes the entries of one version to UpisiMeni. UpisiMeni first resolves the classes
 * and the folder, because their ids are needed both to recognise an existing process and to insert
 * a new one, and then lets dodajMeni write the row. Entries shown in the menu are numbered as they
 * are inserted, so their order in the list is their order on the screen.
 */
#include "core/procesi/Meni.h"

#include "data/Shema.h"
#include "data/Sql.h"

#include <QCryptographicHash>

namespace zorel::procesi {
namespace {

QString tekstMeni(const char* s) { return QString::fromUtf8(s); }

// The class's Kls_Id, added to the registry when missing; 0 for no name.
int klasa(const QSqlDatabase& db, const QString& ime, const QString& naziv) {
    if (ime.isEmpty()) return 0;
    const QVariant id =
        Sql::skalar(db, QStringLiteral("SELECT Kls_Id FROM Klase WHERE Kls_Ime = :i"),
                    {{QStringLiteral("i"), ime}});
    // A class already in the registry is left as it is: the caption passed in counts only when the
    // row is first made.
    if (!id.isNull()) return id.toInt();
    Sql::izvrsi(db, QStringLiteral("INSERT INTO Klase (Kls_Ime, Kls_NAZIV) VALUES (:i, :n)"),
                {{QStringLiteral("i"), ime}, {QStringLiteral("n"), naziv.left(70)}});
    // The insert doesn't give the new number back, so it is read again by name.
    return Sql::skalar(db, QStringLiteral("SELECT Kls_Id FROM Klase WHERE Kls_Ime = :i"),
                       {{QStringLiteral("i"), ime}})
        .toInt();
}

// One row of Procesi before it is written. A class id of 0 means none and is stored as Null, while
// a parent of 0 marks a top-level process and is stored as 0.
struct Proces {
    QString sistemskoIme, naziv, metod;
    int klsId = 0, klsBUS = 0, klsBaza = 0, roditelj = 0;
    bool uMeniju = true, pratilac = false;
};

int dodajMeni(const QSqlDatabase& db, const Proces& p) {
    // The new process goes after its last sibling: with a highest number of 3 it gets 4, and the
    // first child gets 0 + 1 = 1. One with uMeniju false gets 0; this number is the only thing
    // that setting changes in the row.
    const int rbr = p.uMeniju
                        ? Sql::skalar(db,
                                      QStringLiteral("SELECT COALESCE(MAX(Proc_Meni_Rbr), 0) + 1 "
                                                     "FROM Procesi WHERE Proc_Id_Roditelj = :r"),
                                      {{QStringLiteral("r"), p.roditelj}})
                              .toInt()
                        : 0;
    Sql::izvrsi(
        db,
        QStringLiteral(
            "INSERT INTO Procesi (Proc_Sistemsko_Ime, Proc_Naziv, Proc_Metod, "
            "Proc_Meni_Rbr, Proc_ToolBar_Rbr, Kls_Id, Kls_Id_BUS, Kls_Id_Baza, "
            "Proc_Id_Roditelj, Proc_Vidljiv_U_Meniju, Proc_CSharp) VALUES "
            "(:s, :n, :m, :r, 0, NULLIF(:k, 0), NULLIF(:kb, 0), NULLIF(:kd, 0), :rod, :v, :c)"),
        {{QStringLiteral("s"), p.sistemskoIme.left(50)},
         {QStringLiteral("n"), p.naziv.left(70)},
         {QStringLiteral("m"), p.metod},
         {QStringLiteral("r"), rbr},
         {QStringLiteral("k"), p.klsId},
         {QStringLiteral("kb"), p.klsBUS},
         {QStringLiteral("kd"), p.klsBaza},
         {QStringLiteral("rod"), p.roditelj},
         {QStringLiteral("v"), true},
         {QStringLiteral("c"), p.pratilac}});
    // The row just added is taken to be the one with the highest Proc_Id, so the database must
    // hand out growing numbers above the existing ones.
    const int id = Sql::skalar(db, QStringLiteral("SELECT MAX(Proc_Id) FROM Procesi")).toInt();
    DodeliPravaAdministratorima(db, id);
    return id;
}

// The folder process of a module, made when missing.
int grupa(const QSqlDatabase& db, int modul, const QString& naziv) {
    if (naziv.isEmpty()) return modul;
    // The empty method tells a folder from a form of the same name under the same root. MIN
    // returns a row even when nothing fits, with Null in it, which is what the test below looks
    // for.
    const QVariant id =
        Sql::skalar(db,
                    QStringLiteral("SELECT MIN(Proc_Id) FROM Procesi WHERE Proc_Id_Roditelj = :r "
                                   "AND Proc_Naziv = :n AND COALESCE(Proc_Metod, '') = ''"),
                    {{QStringLiteral("r"), modul}, {QStringLiteral("n"), naziv}});
    if (!id.isNull()) return id.toInt();
    // The method and classes stay unset, so the search above finds this folder for the next entry
    // of the same group.
    Proces p;
    p.sistemskoIme = naziv;
    p.naziv = naziv;
    p.roditelj = modul;
    return dodajMeni(db, p);
}

}  // namespace

// Selecting from Uloge makes a missing role insert nothing instead of a row pointing nowhere.
// There is no check for earlier rights, so call it once for a process, right after it is added.
void DodeliPravaAdministratorima(const QSqlDatabase& db, int procId) {
    Sql::izvrsi(
        db,
        QStringLiteral("INSERT INTO Prava_Pristupa (Proc_Id, Ulo_Id, Oj_Id, Pp_Lista, Pp_Dodaj, "
                       "Pp_Izmeni, Pp_Brisi, Pp_Vidi, Pp_Stampa, Pp_Sort, Pp_Sel, Pp_Filter, "
                       "Pp_Trazi) SELECT :p, Ulo_Id, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 "
                       "FROM Uloge WHERE Ulo_Id = :u"),
        {{QStringLiteral("p"), procId}, {QStringLiteral("u"), kUlogaAdministratora}});
}

void UpisiMeni(const QSqlDatabase& db, const Meni& stavke) {
    for (const StavkaMenija& s : stavke) {
        Proces p;
        p.naziv = tekstMeni(s.naziv);
        // An entry without a class is a folder, and its method is emptied because the entry's
        // default is "Show"; with that text left in, grupa would not recognise the row as a
        // folder.
        p.metod = *s.klasa ? tekstMeni(s.metod) : QString();
        p.klsId = klasa(db, tekstMeni(s.klasa), p.naziv);
        p.klsBUS = klasa(db, tekstMeni(s.klasaBUS), tekstMeni(s.klasaBUS));
        p.klsBaza = klasa(db, tekstMeni(s.klasaBaza), tekstMeni(s.klasaBaza));
        p.sistemskoIme = *s.sistemskoIme ? tekstMeni(s.sistemskoIme) : tekstMeni(s.klasa);
        p.uMeniju = s.uMeniju;
        p.pratilac = s.pratilac;
        // With modul 0 the process goes to the top level and its group is not used.
        p.roditelj = s.modul > 0 ? grupa(db, s.modul, tekstMeni(s.grupa)) : 0;
        // Only entries with a class are checked against existing rows. Folders and permission
        // tokens have no class id and are inserted on each run, so a version is meant to be run
        // once.
        if (p.klsId > 0 &&
            !Sql::skalar(
                 db,
                 QStringLiteral("SELECT MIN(Proc_Id) FROM Procesi WHERE Proc_Id_Roditelj = :r "
                                "AND Kls_Id = :k AND Proc_Metod = :m"),
                 {{QStringLiteral("r"), p.roditelj},
                  {QStringLiteral("k"), p.klsId},
                  {QStringLiteral("m"), p.metod}})
                 .isNull())
            continue;
        if (p.sistemskoIme.isEmpty()) p.sistemskoIme = p.naziv;
        dodajMeni(db, p);
    }
}

void RegistrujMeni(const QString& modul, int redosled, std::vector<Meni> verzije) {
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const Meni& m : verzije)
        for (const StavkaMenija& s : m) {
            // Packs three values into one number without overlap: module 15 in the menu and not
            // for the companion gives 15 * 4 + 0 + 1 = 61. Changing any one of them changes the
            // number and so the fingerprint.
            h.addData(QByteArray::number(s.modul * 4 + s.pratilac * 2 + s.uMeniju));
            for (const char* t :
                 {s.grupa, s.naziv, s.klasa, s.metod, s.sistemskoIme, s.klasaBUS, s.klasaBaza}) {
                h.addData(QByteArrayView(t));
                // The separator keeps neighbouring texts apart; without it "ab" followed by "c"
                // would hash like "a" followed by "bc".
                h.addData(QByteArrayView("|"));
            }
        }
    Shema::Modul m;
    m.ime = modul;
    m.redosled = redosled;
    // The count and the fingerprint are taken before the list is moved into the seeding function
    // below, which leaves it emptied here.
    m.verzijeKoda = static_cast<int>(verzije.size());
    m.otisakKoda = h.result();
    m.seme = [verzije = std::move(verzije)](const QSqlDatabase& db, int verzija) {
        // Versions count from 1 and the vector from 0, so version 1 writes verzije[0]. A number
        // outside the list writes nothing.
        if (verzija >= 1 && verzija <= static_cast<int>(verzije.size()))
            UpisiMeni(db, verzije[verzija - 1]);
    };
    Shema::registruj(m);
}

}  // namespace zorel::procesi
