// RegistarDokumenata: what the Word and Excel registers share on top of the register frame: the
// toolbar key that opens the current row's file ("Word" or "Excel", captioned "Otvori"), the
// toolbar menu of their commands and "Izlaz..", and the one message for an error inside a
// command ("Gre{ka!").
#pragma once
#include "ui/forma/Registar.h"

#include <exception>
#include <vector>

namespace zorel {

class RegistarDokumenata : public Registar {
    Q_OBJECT
  public:
    // Opens the current row's file when it lies in the folder; "Fajl ne postoji!" otherwise.
    void Otvori();

  protected:
    // `kljuc` is the opening key ("Word" or "Excel"), also the title of its messages.
    RegistarDokumenata(Opis opis, const QString& kljuc, QWidget* parent);

    // One menu entry: its objectName, caption and command ("Dodaj", "Izmeni", "Brisi", "Vidi",
    // "Kopiraj" or "Izlaz").
    struct Stavka {
        const char* ime;
        const char* tekst;
        const char* komanda;
    };
    void napraviMeni(const char* natpis, const std::vector<Stavka>& stavke);

    virtual QString poljeFajla() const = 0;
    virtual QString folder() const = 0;
    virtual void Kopiraj() {}

    void UExcel() override;

    // Runs a command; an error shows "Gre{ka!".
    template <class F>
    void bezGreske(F&& f) {
        try {
            f();
        } catch (const std::exception&) {
            greska();
        }
    }

  private:
    void greska();
    QString kljuc_;
};

}  // namespace zorel
