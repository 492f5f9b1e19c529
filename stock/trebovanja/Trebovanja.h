// The five documents that move goods between a stock location and production or the firm's own
// people: requisitions ("TREB"), handovers ("PRED"), internal requisitions ("INTR"), loans
// ("REV") and discharges ("RAZD"). They share one header record, one line record and one class
// (DokumentTrebovanja); what tells them apart (tables, prefixes, codes, widths, texts, the
// columns a kind has, how its lines move stock) is the data of VrstaTrebovanja, from which
// their declared fields (core/Dokument.h) and procedures are made.
#pragma once
#include "core/Dokument.h"
#include "stock/kartica/IzvoriKartice.h"

#include <QDateTime>
#include <QString>
#include <span>

namespace zorel {

struct Trebovanje {
    int id = 0, zlgId = 0, magId = 0, ojId = 0, flId = 0, znlId = 0, redBr = 0;
    QString brDok;
    QDateTime datum;
    QString napomena;
    bool naUpotrebu = false;  // "INTR"
    bool proknjizenoRob = false, proknjizenoFin = false, storno = false;
    int zprId = 0;  // "TREB": the handover it was made for
    double vrednost = 0;
    QString zlgNaziv, magNaziv, ojNaziv, radnik;
};

// The header of the classes' positional members (an add: id 0).
Trebovanje napraviTrebovanje(int id, int zlgId, int magId, int ojId, int flId, int znlId, int redBr,
                             const QString& brDok, const QDateTime& datum, const QString& napomena,
                             bool naUpotrebu = false);

struct StavkaTrebovanja {
    int id = 0, zId = 0, redBr = 0, robId = 0;
    double kolicina = 0, cena = 0;
    double skart = 0;             // "TREB", "PRED"
    int zsId = 0;                 // "PRED": the product's bill of materials
    double kolicinaPoruceno = 0;  // "PRED"
    double prodCena = 0;          // "REV", "RAZD"
    int srvId = 0;                // "RAZD": the loan line it discharges
    double vrednost = 0;
    QString robSifra, robNaziv, jmOznaka;
};

// How a kind's posting moves a line.
enum class KretanjeTrebovanja {
    Izlaz,      // an issue at the average, written back (requisition, internal requisition)
    Ulaz,       // a receipt at the line's price with levelling (handover)
    Pozajmica,  // an issue at the position's prices, only with a location (loan)
    Povracaj,   // a negative issue, only with a location (discharge)
};

struct VrstaTrebovanja {
    const char* kod;            // "TREB"
    const char* zaglavlje;      // "Zag_Treb"
    const char* z;              // "Ztr"
    const char* stavke;         // "Stv_Treb"
    const char* s;              // "Str"
    const char* izvor;          // "BUS.Trebovanje"
    const char* naziv;          // "Trebovanje"
    const char* kodProvere;     // the stock-card check's code; nullptr: no check
    const char* naslovProvere;  // its warning's title
    int sirinaBroja;            // the number's width with "/" and the year
    int decimale;               // the posted quantity's decimals; 0: unrounded
    KretanjeTrebovanja kretanje;
    IzvoriKartice::Vrsta vrstaKartice;
    bool nalog = false;          // Znl_Id on the header
    bool naUpotrebu = false;     // Zit_Na_Upotrebu
    bool skart = false;          // <S>_Skart
    bool sastavnica = false;     // Zs_Id and Spr_Kolicina_Poruceno
    bool prodCena = false;       // <S>_Prod_Cena
    bool stavkaReversa = false;  // Srv_Id
    bool zakljucan = false;      // a posted document refuses line changes (and, "PRED", deletion)
    bool brisanjeZakljucano = false;
    // Serial-number movements of its lines: the line's quantity as in-quantity (ulaz) or out.
    bool serijski = false;
    bool serijskiUlaz = false;
    bool zaPrenos = false;  // the transfer of documents lists it
};

enum class KodTrebovanja { TREB, PRED, INTR, REV, RAZD };

const VrstaTrebovanja& vrstaTrebovanja(KodTrebovanja k);
std::span<const KodTrebovanja> kodoviTrebovanja();

// The kind's declared fields (made once from its data) and its tables.
std::span<const dokument::Polje<Trebovanje>> poljaTrebovanja(KodTrebovanja k);
std::span<const dokument::Polje<StavkaTrebovanja>> poljaStavkeTrebovanja(KodTrebovanja k);
dokument::Tabela tabelaTrebovanja(KodTrebovanja k);
dokument::Tabela tabelaStavkiTrebovanja(KodTrebovanja k);

// A column or parameter name of the kind: the header prefix ("Ztr") or the lines' ("Str")
// joined to the rest ("_Id" gives "Ztr_Id", "Id" gives "ZtrId").
QString kolonaZaglavlja(const VrstaTrebovanja& v, const char* ostatak);
QString kolonaStavke(const VrstaTrebovanja& v, const char* ostatak);
// A name kept for the program's life (one copy of each).
const char* trajnoIme(const QString& ime);

}  // namespace zorel
