-- @verzija 1
-- Organisational units: the type, the parent (0 or Null: a top-level unit) and the description.
ALTER TABLE Organizacione_Jedinice ADD COLUMN Toj_Id INTEGER REFERENCES Tipovi_Organizacionih_Jedinica;
ALTER TABLE Organizacione_Jedinice ADD COLUMN OJ_Id_Roditelj INTEGER;
ALTER TABLE Organizacione_Jedinice ADD COLUMN Oj_Opis VARCHAR(100);
CREATE INDEX Organizacione_Jedinice_Roditelj ON Organizacione_Jedinice (OJ_Id_Roditelj);
-- Unit types: read only by this system.
CREATE TABLE Tipovi_Organizacionih_Jedinica (
    Toj_Id @ID@,
    Toj_NAZIV VARCHAR(100)
);
-- Warehouses of a firm; the sequence number identifies one between databases.
-- @tabela Magacini
-- Equipment, shared by every firm.
-- @tabela Oprema
-- Building objects of a firm.
CREATE TABLE Gradjevinski_Objekti (
    Obj_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Mes_Id INTEGER REFERENCES Mesta,
    Obj_Red_Br INTEGER,
    Obj_Naziv VARCHAR(100),
    Obj_Opis VARCHAR(500)
);
