// The book catalogue's exchange through the generic row copies of clsIzvoz and clsUvoz.
#include "data/Greska.h"
#include "exchange/AccessFajl.h"
#include "exchange/clsIzvoz.h"
#include "exchange/clsUvoz.h"
#include "masterdata/knjige/Razmena.h"

#include <QFile>
#include <QFileInfo>

namespace zorel::exchange {
namespace {

class RazmenaKrozAccess : public knjige::Razmena {
  public:
    explicit RazmenaKrozAccess(bool izvoz) : izvoz_(izvoz) {}

    bool UspostaviVezu(const QString& putanja) override {
        if (putanja.isEmpty() || QFileInfo(putanja).isDir()) return false;
        if (!izvoz_) {
            uvoz_.UspostaviVezu(putanja);
            return true;
        }
        // A file to export into that is new or empty starts as the template.
        if (!QFileInfo(putanja).isFile() || QFileInfo(putanja).size() == 0) {
            QFile::remove(putanja);
            if (!QFile::copy(access::Sablon(), putanja)) return false;
            QFile(putanja).setPermissions(QFile(putanja).permissions() | QFileDevice::WriteOwner);
        }
        izvozC_.UspostaviVezu(putanja);
        return true;
    }
    void IsprazniBazu() override { izvozC_.Access_IsprazniBazu(); }
    void IzveziTabelu(const QString& tabela, int id) override {
        izvozC_.Access_IzveziTabelu(tabela, id);
    }
    void UveziTabele(const QString& tabela, bool) override {
        uvoz_.Access_UveziTabele(tabela, true);
    }

  private:
    bool izvoz_;
    clsIzvoz izvozC_;
    clsUvoz uvoz_;
};

}  // namespace

void postaviRazmenuKnjiga() {
    knjige::postaviRazmenu([](bool izvoz) { return std::make_unique<RazmenaKrozAccess>(izvoz); });
}

}  // namespace zorel::exchange
