// The three documents that correct a stock location outside trade: shortages ("MANJ"),
// surpluses ("VIS") and write-offs ("RASH"). They share one header record, one line record and
// one class (DokumentKorekcije); what tells them apart (tables, prefixes, texts, the columns a
// kind has, how its lines move stock) is the data of VrstaKorekcije.
#pragma once
#include "core/Dokument.h"

#include <QDateTime>
#include <QString>
#include <span>

namespace zorel {

struct Korekcija {
    int id = 0, zlgId = 0, magId = 0, redBr = 0;
    QString brDok;
    QDateTime datum;
    QString napomena;
    bool saReversa = false, saUpotrebe = false;  // "RASH"
    bool proknjizenoRob = false, proknjizenoFin = false, storno = false;
    QString zlgNaziv, magNaziv;
};

struct StavkaKorekcije {
    int id = 0, zId = 0, redBr = 0, robId = 0;
    int sitId = 0, srvId = 0;  // "RASH": the internal requisition line, the loan line
    double kolicina = 0, cena = 0, prodCena = 0;
    QString robSifra, robNaziv, jmOznaka;
};

enum class KodKorekcije { MANJ, VIS, RASH };

struct VrstaKorekcije {
    const char* kod;             // "MANJ"
    const char* zaglavlje;       // "Zag_Manjak"
    const char* z;               // "Zma"
    const char* stavke;          // "Stv_Manjak"
    const char* s;               // "Sma"
    const char* izvor;           // "BUS.Manjak"
    const char* naziv;           // "Manjak", for the posted check
    bool ulaz;                   // the lines come into stock (surplus) or leave it
    bool nivelacija;             // a location at selling prices levels the lines' selling prices
    bool bezLagera;              // a header without a location posts the flag and the journal only
    bool stavkeRashoda;          // Sit_Id, Srv_Id; Zrh_Sa_Reversa, Zrh_Sa_Upotrebe
    bool kir;                    // the output VAT book's list
    bool brisiDnevnik;           // deleting the header removes its journal rows
    bool proveraRasknjizavanja;  // unposting asks the journal first
};

const VrstaKorekcije& vrstaKorekcije(KodKorekcije k);
std::span<const KodKorekcije> kodoviKorekcija();

std::span<const dokument::Polje<Korekcija>> poljaKorekcije(KodKorekcije k);
std::span<const dokument::Polje<StavkaKorekcije>> poljaStavkeKorekcije(KodKorekcije k);
dokument::Tabela tabelaKorekcije(KodKorekcije k);
dokument::Tabela tabelaStavkiKorekcije(KodKorekcije k);

// A column or parameter name of the kind ("_Id" gives "Zma_Id", "Id" gives "ZmaId").
QString kolonaKorekcije(const VrstaKorekcije& v, const char* ostatak);
QString kolonaStavkeKorekcije(const VrstaKorekcije& v, const char* ostatak);
// The kind's names put into SQL text: {H} {S} {Z} {P} {K}.
QString sqlKorekcije(const VrstaKorekcije& v, QString sql);

}  // namespace zorel
