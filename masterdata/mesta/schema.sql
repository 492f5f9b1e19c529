-- @verzija 1
-- Places get their area; municipalities their surtax, its account and reference suffix, and the
-- municipality whose branch office serves them; the local communities of a municipality.
ALTER TABLE Mesta ADD COLUMN Pod_Id INTEGER REFERENCES Podrucja;
ALTER TABLE Opstine ADD COLUMN Ops_Samodoprinos DOUBLE PRECISION;
ALTER TABLE Opstine ADD COLUMN Ops_Tekuci_Racun VARCHAR(30);
ALTER TABLE Opstine ADD COLUMN Ops_Poziv_Na_Broj_Sufiks VARCHAR(50);
ALTER TABLE Opstine ADD COLUMN Ops_Id_Filijala INTEGER REFERENCES Opstine;
-- The transfers find places by postal code and municipalities by code.
CREATE INDEX Mesta_Postanski_Broj ON Mesta (Mes_Postanski_Broj);
CREATE UNIQUE INDEX Opstine_Sifra ON Opstine (Ops_Sifra);
CREATE TABLE Mesne_Zajednice (
    Mz_Id @ID@,
    Ops_Id INTEGER REFERENCES Opstine,
    Mz_Sifra VARCHAR(4),
    Mz_Naziv VARCHAR(70),
    Mz_Samodoprinos DOUBLE PRECISION,
    Mz_Tekuci_Racun VARCHAR(30),
    Mz_Poziv_Na_Broj VARCHAR(50)
);
CREATE INDEX Mesne_Zajednice_Ops ON Mesne_Zajednice (Ops_Id);
