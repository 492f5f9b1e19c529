// clsPorez: the tax rates (Porezi), shared by all firms. One rate in the properties, the list
// in rsLista. Dodaj and Izmeni refuse a negative rate ("Stopa je obavezna za unos!") with 0 and
// give -1 on a database error; Brisi is false when the rate cannot be deleted (one in use).
#pragma once
#include "core/modOpsti.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

namespace zorel {

class clsPorez {
  public:
    ~clsPorez();

    int lngPorId = 0;
    QString strSifra;
    double dblStopa = 0;
    double dblStopaO = 0;
    double dblStopaV = 0;
    double dblStopaN = 0;
    QString strOpis;
    QString strOpisO;
    QString strOpisV;
    QString strOpisN;
    bool blnPDV = false;
    QString strPozicija;
    QString strFiskalnaOznaka;

    RecordSet rsLista;
    RecordSet rsJedno;  // the row PostaviSvojstva read last

    bool PostaviInicijalneVrednosti();
    bool PostaviSvojstva(int porId);
    bool PostaviSvojstvaPoStopi(double stopa);
    int NapuniListu();
    int Izmeni(int porId);
    bool Brisi(int porId);
    int Dodaj();
    // The whole-number rate (a half to the even number); 0 when there is no such row or rate.
    int DajStopu(int porId);
    // A stored Por_Stopa as DajStopu gives it: 0 for Null; Greska outside 16 bits.
    static int CelaStopa(const QVariant& stopa);
    int SpecifikacijaPoDokumentu(const QString& dok, int id);
    // A negative rate is refused ("Stopa je obavezna za unos!"): false.
    static bool ProveriStopu(double stopa);

    // A rate's class. The positive rates of Porezi split at the widest step between two
    // neighbouring rates (of equal steps the highest): the rates up to that step are special,
    // those above it general, so 8 and 10 are special and 18 and 20 general beside each other;
    // with one positive rate alone it is general. A rate of 0 (or none) is the zero class.
    enum class KlasaStope { Nulta = 0, Posebna = 1, Opsta = 2 };
    // The highest special rate of the rates; 0 when there is none (no step).
    static double NajvisaPosebna(const QList<double>& stope);
    static KlasaStope Klasa(double stopa, double najvisaPosebna);
    // The highest special rate of the rates Porezi holds; Greska when they cannot be read.
    static double NajvisaPosebna(const QSqlDatabase& db);
    // The class (0, 1, 2 as KlasaStope) of the rate `stopa`, an SQL expression of a row, against
    // Porezi, as an SQL expression.
    static QString SqlKlasa(const QString& stopa);

    // The rows per rate of one document (Por_Id, Por_Opis, Por_Stopa, Osnovica, Iznos): each
    // document declares the source of its code ("UR", "PRI", ...) in its descriptor
    // (stock/dokumenti/OpisDokumenta.h, slots specifikacijaPDV and pdv), which registers it.
    using IzvorSpecifikacije = std::function<RecordSet(const QSqlDatabase& db, int id)>;
    static void registrujSpecifikaciju(const QString& dok, IzvorSpecifikacije izvor);
    static void odjaviSpecifikaciju(const QString& dok);
    // The codes with a summary, in code order.
    static QStringList kodoviSpecifikacija();

    // The VAT sources of the VAT calculation, in the same rows summed over a period: per
    // document code, the firm's documents dated on or after `od` and before `doDatuma` (midnight
    // of the day after the period's last day), one row per rate with Por_Id, Osnovica (the base)
    // and Iznos (the tax); further columns are not read, several rows of one rate are added up.
    // Amounts are signed as the documents book them (a credit note gives negative ones). The
    // kind says which tax the code's documents carry and where the VAT return counts it.
    enum class VrstaPDV { Izlazni = 1, Ulazni = 2, Uvoz = 3, Nadoknada = 4 };
    using PoPeriodu = std::function<RecordSet(const QSqlDatabase& db, int komId,
                                              const QDateTime& od, const QDateTime& doDatuma)>;
    struct IzvorPDV {
        VrstaPDV vrsta = VrstaPDV::Izlazni;
        PoPeriodu poStopama;
    };
    static void registrujPDV(const QString& dok, IzvorPDV izvor);
    static void odjaviPDV(const QString& dok);
    // By document code.
    static std::vector<std::pair<QString, IzvorPDV>> izvoriPDV();
    // A source's rows from amounts as a document books them: for each row of `redovi`
    // (Por_Id, Iznos: the amount with its tax, Porez: the tax) the tax rounded to cents and
    // the base, the rounded amount less that tax; so a period adds up what the ledger holds.
    static RecordSet RedoviPDV(RecordSet redovi);
    // A source of that kind whose SELECT gives those rows of the firm :KomId in :Od .. :Do.
    static IzvorPDV IzvorPDVIzUpita(VrstaPDV vrsta, const QString& upit);

  private:
    bool procitaj(const RecordSet& rs);
    modOpsti::ListaParametara vrednosti() const;

    DBAccess dba_;
};

}  // namespace zorel
