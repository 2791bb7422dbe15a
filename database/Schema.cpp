/*
 * Builds an in-memory description of the database's tables, with their columns, keys, foreign keys
 * and indexes; no SQL is run here. Small helpers produce the key columns that many tables share,
 * and two builder functions use them to fill one list of master data and one of operations.
 * Schema::tables() joins both lists on its first call and keeps the result, which Schema::table()
 * searches by name. The order of the list matters: each table stands after the tables its foreign
 * keys name, so a forward walk meets parents before children.
 */
#include "database/Schema.h"

#include "core/Error.h"

namespace zeb::db {

namespace {

// Widths of the codes the screens bring typed text to.
constexpr int company = 2;
// Using one constant keeps parent and child columns equally wide: CDGRUPOBEM has this width in
// GRUPOBEM and in BEMATIVO, and so does its copy CDGRUPOITCANTE in ITCAPAOPERABEM.
constexpr int typeCode = 6; // operation type, reason, especificação, asset group
// Sizes CDOPERADOR and the columns elsewhere that hold an operator's code, such as CDOPERESPOPERA
// and CDOPEINCLOTE. They must stay as wide as the key they refer to.
constexpr int operatorCode = 12;
// Four kinds of code share this width, so widening it for one of them widens the columns of all.
constexpr int place = 4;      // branch, cost centre, sector, standard history
// These numbers are stored as text and compare character by character: "10" sorts before "9", but
// "0000000009" sorts before "0000000010". Numeric order therefore holds only among values of equal
// length.
constexpr int operation = 10; // operation, item and asset numbers
// Applies to CDCLIENTE and CDFORNECED alike, including the places where BEMATIVO and
// ITCAPAOPERABEM hold such a code.
constexpr int personCode = 21;
// One width for clients, suppliers and invoice recipients, so that a number from either person
// table fits NRINSJURDEST.
constexpr int taxNumber = 20;
// Sizes both CDCONTCTBL and CDCONTREDU; foreign keys point only to the first.
constexpr int account = 20;

// Returns a fresh Column on each call. In most tables that use it, this column opens the primary
// key, so the same code can exist in two companies; the tables with an identity key carry it as an
// ordinary required column.
Column companyKey() {
    return stringColumn("CDEMPRESA", company).notNull();
}
// An insert that leaves the column out gets "R". As the column is part of the operation key, two
// operations with the same company and number but different values here are separate rows, and
// their items and entries stay apart as well.
Column simulationKey() {
    return stringColumn("IDSIMULOPERABEM", 1).notNull().byDefault("R");
}
// The number alone does not identify an operation: CDEMPRESA and IDSIMULOPERABEM complete the key,
// so a query by number must give all three.
Column operationKey() {
    return stringColumn("NRSEQCAPAOPEBEM", operation).notNull();
}
// Counts only within one operation. Item "0000000001" can exist under every operation, because the
// item key begins with the three operation columns.
Column itemKey() {
    return stringColumn("NRSEQITCAPAOPE", operation).notNull();
}

// Primary key of CAPAOPERABEM and also the column list of the foreign keys that point to it.
// Foreign key columns are paired by position, so the order must be the same on both sides. These
// two lists are filled during static initialization; Schema::tables() must not be called before
// that is done, since operationTables() copies from them.
const QStringList operationColumns{"CDEMPRESA", "IDSIMULOPERABEM", "NRSEQCAPAOPEBEM"};
// The operation key followed by the item number. With this order the first three columns serve as
// the foreign key to CAPAOPERABEM, and an index on the key also helps to find all items of one
// operation.
const QStringList itemColumns{"CDEMPRESA", "IDSIMULOPERABEM", "NRSEQCAPAOPEBEM", "NRSEQITCAPAOPE"};

// Returns the master data: companies, branches, people, assets, operation types, accounts and
// invoices. No foreign key here leads to an operation table, so this list can come first. Tables
// such as OPERADOR, CLIENTE, FORNECEDOR, CENTCUST, CONTCTBL and HISTPADR have no CDEMPRESA and are
// shared by all companies, while FILIAL, SETOR, GRUPOBEM and BEMATIVO hold separate rows per
// company. A new table has to be added below the tables it refers to.
QList<Table> referenceTables() {
    // In both builders, the columns of each foreign key open either the table's primary key or one
    // of its indexes. MOTIVOOPER needs no extra index, because (CDEMPRESA, CDTIPOOPERBEM) already
    // begins its key; ESPECTIPOOPER needs one for (CDEMPRESA, CDESPECIFICABEM), which does not.
    // Without such an index, deleting or rekeying a parent row can force a scan of the whole child
    // table. Keep to this when adding a reference.
    QList<Table> tables;

    // NRVERSAO is the key, so each version number can be recorded once and a second insert of the
    // same number fails. Earlier versions may stay as rows of their own, so a reader has to choose
    // the row it wants, for instance the highest number.
    tables << Table("SCHEMAVERSION")
                  .add(integerColumn("NRVERSAO").notNull())
                  .add(dateTimeColumn("DTAPLICVERSAO"))
                  .key({"NRVERSAO"});

    // Parent of the tables that are kept per company, which is why it stands ahead of them. The 14
    // characters of NRCNPJEMPRESA hold a CNPJ as bare digits; with its punctuation it would take
    // 18.
    tables << Table("EMPRESA")
                  .add(companyKey())
                  .add(stringColumn("NMEMPRESA", 40).notNull())
                  .add(stringColumn("NRCNPJEMPRESA", 14))
                  .key({"CDEMPRESA"});

    // The open period of the asset module's accounting integration.
    tables << Table("PARAMZEB")
                  .add(companyKey())
                  .add(dateTimeColumn("DTINIINTCONTZEB").notNull())
                  .add(dateTimeColumn("DTFININTCONTZEB").notNull())
                  .key({"CDEMPRESA"})
                  .references("FK_PARAMZEB_EMPRESA", {"CDEMPRESA"}, "EMPRESA", {"CDEMPRESA"});

    // Last number handed out per company and kind; see Numerator.
    tables << Table("NUMERADOR")
                  .add(companyKey())
                  .add(stringColumn("IDNUMERADOR", 20).notNull())
                  .add(bigIntColumn("NRULTNUMERADOR").notNull().byDefault(0))
                  .key({"CDEMPRESA", "IDNUMERADOR"})
                  .references("FK_NUMERADOR_EMPRESA", {"CDEMPRESA"}, "EMPRESA", {"CDEMPRESA"});

    // Salt and hash may be null, so an operator can exist before a password is set. The widths
    // leave room: 16 salt bytes make 24 Base64 characters, and a hash with 60000 iterations takes
    // 13 + 1 + 5 + 1 + 44 = 64 of the 128. A longer key or scheme name has to fit in what remains.
    tables << Table("OPERADOR")
                  .add(stringColumn("CDOPERADOR", operatorCode).notNull())
                  .add(stringColumn("NMOPERADOR", 40).notNull())
                  .add(stringColumn("IDOPERATIVO", 1).notNull().byDefault("A"))
                  .add(stringColumn("DSSALTSENHA", 64))
                  .add(stringColumn("DSHASHSENHA", 128))
                  .key({"CDOPERADOR"})
                  .index("IX_OPERADOR_ATIVO", {"IDOPERATIVO", "CDOPERADOR"});

    // A branch code is unique only within its company, so references to a branch carry both
    // columns. The extra index on CDFILIAL alone serves searches that do not give the company, for
    // which the primary key, starting with CDEMPRESA, is of little use.
    tables << Table("FILIAL")
                  .add(companyKey())
                  .add(stringColumn("CDFILIAL", place).notNull())
                  .add(stringColumn("NMFILIAL", 30).notNull())
                  .add(stringColumn("NRCNPJFILIAL", 14))
                  .key({"CDEMPRESA", "CDFILIAL"})
                  .references("FK_FILIAL_EMPRESA", {"CDEMPRESA"}, "EMPRESA", {"CDEMPRESA"})
                  .index("IX_FILIAL_CODIGO", {"CDFILIAL"});

    // Cost centres are one plan for the group; CENTCUSTFIL says which branch uses which.
    tables << Table("CENTCUST")
                  .add(stringColumn("CDCENTCUST", place).notNull())
                  .add(stringColumn("NMCENTCUST", 40).notNull())
                  .key({"CDCENTCUST"});

    // The key leaves out the company, so a pair of branch code and cost centre can occur once in
    // the whole table, whichever company it names. CDEMPRESA may be null, and in that case the
    // foreign key to FILIAL is not checked, as SQL skips a composite reference with a null part.
    tables << Table("CENTCUSTFIL")
                  .add(stringColumn("CDFILIAL", place).notNull())
                  .add(stringColumn("CDCENTCUST", place).notNull())
                  .add(stringColumn("CDEMPRESA", company))
                  .key({"CDFILIAL", "CDCENTCUST"})
                  .references("FK_CENTCUSTFIL_CENTCUST", {"CDCENTCUST"}, "CENTCUST", {"CDCENTCUST"})
                  .references("FK_CENTCUSTFIL_FILIAL", {"CDEMPRESA", "CDFILIAL"}, "FILIAL",
                              {"CDEMPRESA", "CDFILIAL"})
                  .index("IX_CENTCUSTFIL_CENTCUST", {"CDCENTCUST"})
                  .index("IX_CENTCUSTFIL_FILIAL", {"CDEMPRESA", "CDFILIAL"});

    // Unlike cost centres, sectors belong to a company: sector "0010" of company "01" and sector
    // "0010" of company "02" are two rows. Hence BEMATIVO refers to a sector by company and code,
    // but to a cost centre by its code alone.
    tables << Table("SETOR")
                  .add(companyKey())
                  .add(stringColumn("CDSETOR", place).notNull())
                  .add(stringColumn("NMSETOR", 30).notNull())
                  .key({"CDEMPRESA", "CDSETOR"})
                  .references("FK_SETOR_EMPRESA", {"CDEMPRESA"}, "EMPRESA", {"CDEMPRESA"});

    // The four depreciation columns may be null and have no default, so readers must handle a
    // group without them. BEMATIVO has its own rate and month columns, and nothing in the schema
    // ties them to these: changing a group does not by itself change the assets already in it.
    tables << Table("GRUPOBEM")
                  .add(companyKey())
                  .add(stringColumn("CDGRUPOBEM", typeCode).notNull())
                  .add(stringColumn("NMGRUPOBEM", 50).notNull())
                  .add(realColumn("QTMESDEPREGRBEM"))
                  .add(stringColumn("IDDEPRECIAGRBEM", 1))
                  .add(stringColumn("IDDEPRECIAFISC", 1))
                  .add(realColumn("QTMESDEPREFISC"))
                  .key({"CDEMPRESA", "CDGRUPOBEM"})
                  .references("FK_GRUPOBEM_EMPRESA", {"CDEMPRESA"}, "EMPRESA", {"CDEMPRESA"});

    // IDTPIJURCLIE/IDTPIJURFORN: "F" natural person (CPF, 11 digits), "J" legal person
    // (CNPJ, 14 digits). Tax numbers are stored without mask characters.
    tables << Table("CLIENTE")
                  .add(stringColumn("CDCLIENTE", personCode).notNull())
                  .add(stringColumn("NRINSJURCLIE", taxNumber).notNull())
                  .add(stringColumn("NMRAZSOCCLIE", 50).notNull())
                  .add(stringColumn("NMFANTCLIE", 50))
                  .add(stringColumn("IDTPIJURCLIE", 1).notNull())
                  .add(stringColumn("CDINSCMUNI", 16))
                  .key({"CDCLIENTE"})
                  .index("IX_CLIENTE_INSCRICAO", {"NRINSJURCLIE"});

    // Mirrors CLIENTE column for column under other names, so a change to one usually belongs in
    // both. The key is the supplier code; the tax number is only indexed, so a search by it may
    // return more than one row. BEMATIVO refers to this table through a nullable column, which
    // lets an asset exist without a supplier.
    tables << Table("FORNECEDOR")
                  .add(stringColumn("CDFORNECED", personCode).notNull())
                  .add(stringColumn("NRINSJURFORN", taxNumber).notNull())
                  .add(stringColumn("NMRAZSOCFORN", 50).notNull())
                  .add(stringColumn("NMFANTFORN", 50))
                  .add(stringColumn("IDTPIJURFORN", 1).notNull())
                  .add(stringColumn("CDINSCMUNI", 16))
                  .key({"CDFORNECED"})
                  .index("IX_FORNECEDOR_INSCRICAO", {"NRINSJURFORN"});

    // Values are the asset's whole values; DTBAIXATOTABEMA is set once nothing is left,
    // DTBAIXAPARCBEMA at the latest partial write-off.
    tables << Table("BEMATIVO")
                  .add(companyKey())
                  .add(stringColumn("CDBEMATIVO", operation).notNull())
                  .add(stringColumn("CDPATRIBEMATIVO", 20).notNull())
                  .add(stringColumn("NMBEMATIVO", 40).notNull())
                  .add(stringColumn("CDGRUPOBEM", typeCode).notNull())
                  .add(stringColumn("CDFILIAL", place).notNull())
                  .add(stringColumn("CDCENTCUST", place).notNull())
                  .add(stringColumn("CDSETOR", place))
                  .add(stringColumn("CDFORNECED", personCode))
                  .add(stringColumn("DSLOCALBEMATIVO", 255))
                  .add(stringColumn("CDTIPODEPREC", 2))
                  .add(realColumn("QTATUABEMATIVO").notNull().byDefault(0))
                  .add(realColumn("QTAQUIBEMATIVO"))
                  .add(dateTimeColumn("DTAQUIBEMATIVO"))
                  .add(realColumn("VRAQUIBEMATIVO").notNull().byDefault(0))
                  .add(realColumn("VRINIDEPBEM").notNull().byDefault(0))
                  .add(realColumn("VRJADEPBEMATIVO").notNull().byDefault(0))
                  .add(realColumn("VRFALTADEPBEM").notNull().byDefault(0))
                  .add(realColumn("VRINIUNBEMATIVO"))
                  .add(realColumn("VRINIUNDEPBEMATIVO"))
                  .add(realColumn("VRINIUNFALTADEPBEM"))
                  .add(realColumn("VRTAXANODEPBEM"))
                  .add(realColumn("QTMESDEPBEM"))
                  .add(realColumn("QTMESJADEPBEM"))
                  .add(dateTimeColumn("DTINIDEPRECBEM"))
                  .add(dateTimeColumn("DTULTDEPBEM"))
                  .add(dateTimeColumn("DTFINDEPBEM"))
                  .add(dateTimeColumn("DTBAIXATOTABEMA"))
                  .add(dateTimeColumn("DTBAIXAPARCBEMA"))
                  .key({"CDEMPRESA", "CDBEMATIVO"})
                  .references("FK_BEMATIVO_GRUPOBEM", {"CDEMPRESA", "CDGRUPOBEM"}, "GRUPOBEM",
                              {"CDEMPRESA", "CDGRUPOBEM"})
                  .references("FK_BEMATIVO_FILIAL", {"CDEMPRESA", "CDFILIAL"}, "FILIAL",
                              {"CDEMPRESA", "CDFILIAL"})
                  .references("FK_BEMATIVO_CENTCUST", {"CDCENTCUST"}, "CENTCUST", {"CDCENTCUST"})
                  .references("FK_BEMATIVO_SETOR", {"CDEMPRESA", "CDSETOR"}, "SETOR",
                              {"CDEMPRESA", "CDSETOR"})
                  .references("FK_BEMATIVO_FORNECEDOR", {"CDFORNECED"}, "FORNECEDOR",
                              {"CDFORNECED"})
                  .index("IX_BEMATIVO_PATRIMONIO", {"CDEMPRESA", "CDPATRIBEMATIVO"})
                  .index("IX_BEMATIVO_GRUPOBEM", {"CDEMPRESA", "CDGRUPOBEM"})
                  .index("IX_BEMATIVO_FILIAL", {"CDEMPRESA", "CDFILIAL"})
                  .index("IX_BEMATIVO_CENTCUST", {"CDCENTCUST"})
                  .index("IX_BEMATIVO_SETOR", {"CDEMPRESA", "CDSETOR"})
                  .index("IX_BEMATIVO_FORNECEDOR", {"CDFORNECED"});

    // CDTIPOOPERBEM is the code that other tables refer to, while IDTIPOOPERBEM is a separate
    // two-character attribute that is neither unique nor indexed. Reasons, specifications and
    // allowed accounts all hang from this table, so a type has to exist before any of them can be
    // entered.
    tables << Table("TIPOOPERBEM")
                  .add(companyKey())
                  .add(stringColumn("CDTIPOOPERBEM", typeCode).notNull())
                  .add(stringColumn("NMTIPOOPERBEM", 50).notNull())
                  .add(stringColumn("IDTIPOOPERBEM", 2).notNull())
                  .key({"CDEMPRESA", "CDTIPOOPERBEM"})
                  .references("FK_TIPOOPERBEM_EMPRESA", {"CDEMPRESA"}, "EMPRESA", {"CDEMPRESA"});

    // A reason belongs to one operation type, so the same reason code can occur under two types
    // with different names. CAPAOPERABEM refers to all three key columns, which stops an operation
    // from pairing its type with another type's reason. It also makes a separate foreign key from
    // there to TIPOOPERBEM needless.
    tables << Table("MOTIVOOPER")
                  .add(companyKey())
                  .add(stringColumn("CDTIPOOPERBEM", typeCode).notNull())
                  .add(stringColumn("CDMOTIVOOPER", typeCode).notNull())
                  .add(stringColumn("NMMOTIVOOPER", 50).notNull())
                  .key({"CDEMPRESA", "CDTIPOOPERBEM", "CDMOTIVOOPER"})
                  .references("FK_MOTIVOOPER_TIPOOPERBEM", {"CDEMPRESA", "CDTIPOOPERBEM"},
                              "TIPOOPERBEM", {"CDEMPRESA", "CDTIPOOPERBEM"});

    // IDESPECIFICABEM: "01" date, "02" value, "03" text.
    tables << Table("ESPECIFICABEM")
                  .add(companyKey())
                  .add(stringColumn("CDESPECIFICABEM", typeCode).notNull())
                  .add(stringColumn("NMESPECIFICABEM", 50).notNull())
                  .add(stringColumn("IDESPECIFICABEM", 2).notNull())
                  .key({"CDEMPRESA", "CDESPECIFICABEM"})
                  .references("FK_ESPECIFICABEM_EMPRESA", {"CDEMPRESA"}, "EMPRESA", {"CDEMPRESA"});

    // Pure link table: a row means that the specification belongs to the operation type, and the
    // full key prevents duplicates. ESPECITCAPA refers to ESPECIFICABEM and not to this table, so
    // the foreign keys do not stop an item from holding a specification that its operation type
    // does not list.
    tables << Table("ESPECTIPOOPER")
                  .add(companyKey())
                  .add(stringColumn("CDTIPOOPERBEM", typeCode).notNull())
                  .add(stringColumn("CDESPECIFICABEM", typeCode).notNull())
                  .key({"CDEMPRESA", "CDTIPOOPERBEM", "CDESPECIFICABEM"})
                  .references("FK_ESPECTIPOOPER_TIPOOPERBEM", {"CDEMPRESA", "CDTIPOOPERBEM"},
                              "TIPOOPERBEM", {"CDEMPRESA", "CDTIPOOPERBEM"})
                  .references("FK_ESPECTIPOOPER_ESPECIFICA", {"CDEMPRESA", "CDESPECIFICABEM"},
                              "ESPECIFICABEM", {"CDEMPRESA", "CDESPECIFICABEM"})
                  .index("IX_ESPECTIPOOPER_ESPECIFICA", {"CDEMPRESA", "CDESPECIFICABEM"});

    // One chart of accounts for the group. IDTIPOCONT "A" analytic (takes entries),
    // "S" synthetic (a heading).
    tables << Table("CONTCTBL")
                  .add(stringColumn("CDCONTCTBL", account).notNull())
                  .add(stringColumn("CDCONTREDU", account).notNull())
                  .add(stringColumn("NMCONTCTBL", 40).notNull())
                  .add(stringColumn("CDRATEIO", 3))
                  .add(stringColumn("CDNVCONTCTBL", 1))
                  .add(stringColumn("IDTIPOCONT", 1).notNull())
                  .add(stringColumn("IDCONTCCUS", 1))
                  .add(stringColumn("IDTIPOCOME", 1))
                  .key({"CDCONTCTBL"})
                  .index("IX_CONTCTBL_REDUZIDO", {"CDCONTREDU"}, true)
                  .index("IX_CONTCTBL_TIPO", {"IDTIPOCONT", "CDCONTCTBL"});

    // Shared by all companies, like the chart of accounts. Which histories go with which account
    // is held per company and operation type in HISTPADRTIPOOPER, so a new row here is not yet
    // linked to any account.
    tables << Table("HISTPADR")
                  .add(stringColumn("CDHISTPADR", place).notNull())
                  .add(stringColumn("DSHISTPADR", 60).notNull())
                  .key({"CDHISTPADR"});

    // Accounts an operation type allows per entry type ("C" credit, "D" debit) ...
    tables << Table("CONTCTBLTIPOOPER")
                  .add(companyKey())
                  .add(stringColumn("CDTIPOOPERBEM", typeCode).notNull())
                  .add(stringColumn("IDTIPOOPERCONT", 1).notNull())
                  .add(stringColumn("CDCONTCTBL", account).notNull())
                  .key({"CDEMPRESA", "CDTIPOOPERBEM", "IDTIPOOPERCONT", "CDCONTCTBL"})
                  .references("FK_CONTCTBLTIPOOPER_TIPO", {"CDEMPRESA", "CDTIPOOPERBEM"},
                              "TIPOOPERBEM", {"CDEMPRESA", "CDTIPOOPERBEM"})
                  .references("FK_CONTCTBLTIPOOPER_CONTA", {"CDCONTCTBL"}, "CONTCTBL",
                              {"CDCONTCTBL"})
                  .index("IX_CONTCTBLTIPOOPER_CONTA", {"CDCONTCTBL"});

    // ... and the standard histories allowed with each of those accounts.
    tables << Table("HISTPADRTIPOOPER")
                  .add(companyKey())
                  .add(stringColumn("CDTIPOOPERBEM", typeCode).notNull())
                  .add(stringColumn("IDTIPOOPERCONT", 1).notNull())
                  .add(stringColumn("CDCONTCTBL", account).notNull())
                  .add(stringColumn("CDHISTPADR", place).notNull())
                  .key({"CDEMPRESA", "CDTIPOOPERBEM", "IDTIPOOPERCONT", "CDCONTCTBL", "CDHISTPADR"})
                  .references("FK_HISTPADRTIPOOPER_CONTA",
                              {"CDEMPRESA", "CDTIPOOPERBEM", "IDTIPOOPERCONT", "CDCONTCTBL"},
                              "CONTCTBLTIPOOPER",
                              {"CDEMPRESA", "CDTIPOOPERBEM", "IDTIPOOPERCONT", "CDCONTCTBL"}, true)
                  .references("FK_HISTPADRTIPOOPER_HIST", {"CDHISTPADR"}, "HISTPADR",
                              {"CDHISTPADR"})
                  .index("IX_HISTPADRTIPOOPER_HIST", {"CDHISTPADR"});

    // CDSERIE is five characters wide, written as a literal here and again in SERIENFDEST,
    // NOTAFISCAL and, as CDSERIENFITCAPA, in ITCAPAOPERABEM. No shared constant links them, so
    // they have to be changed together.
    tables << Table("SERIENF")
                  .add(companyKey())
                  .add(stringColumn("CDSERIE", 5).notNull())
                  .add(stringColumn("DSSERIE", 20).notNull())
                  .key({"CDEMPRESA", "CDSERIE"})
                  .references("FK_SERIENF_EMPRESA", {"CDEMPRESA"}, "EMPRESA", {"CDEMPRESA"});

    // Series a recipient may be invoiced in; IDORIGDEST "C" client, "F" supplier.
    tables << Table("SERIENFDEST")
                  .add(companyKey())
                  .add(stringColumn("NRINSJURDEST", taxNumber).notNull())
                  .add(stringColumn("IDORIGDEST", 1).notNull())
                  .add(stringColumn("CDSERIE", 5).notNull())
                  .key({"CDEMPRESA", "NRINSJURDEST", "IDORIGDEST", "CDSERIE"})
                  .references("FK_SERIENFDEST_SERIENF", {"CDEMPRESA", "CDSERIE"}, "SERIENF",
                              {"CDEMPRESA", "CDSERIE"}, true)
                  .index("IX_SERIENFDEST_SERIE", {"CDEMPRESA", "CDSERIE"});

    // Outgoing invoices, identified by branch and entry number.
    tables << Table("NOTAFISCAL")
                  .add(companyKey())
                  .add(stringColumn("CDFILIAL", place).notNull())
                  .add(stringColumn("NRLANCTONF", operation).notNull())
                  .add(stringColumn("NRNOTAFISC", 20).notNull())
                  .add(stringColumn("CDSERIE", 5).notNull())
                  .add(dateTimeColumn("DTEMISSAO").notNull())
                  .add(realColumn("VRNOTAFISC").notNull().byDefault(0))
                  .add(stringColumn("NRINSJURDEST", taxNumber).notNull())
                  .add(stringColumn("IDORIGDEST", 1).notNull())
                  .key({"CDEMPRESA", "CDFILIAL", "NRLANCTONF"})
                  .references("FK_NOTAFISCAL_FILIAL", {"CDEMPRESA", "CDFILIAL"}, "FILIAL",
                              {"CDEMPRESA", "CDFILIAL"})
                  .references("FK_NOTAFISCAL_SERIENF", {"CDEMPRESA", "CDSERIE"}, "SERIENF",
                              {"CDEMPRESA", "CDSERIE"})
                  .index("IX_NOTAFISCAL_DESTINATARIO",
                         {"NRINSJURDEST", "IDORIGDEST", "CDSERIE", "NRNOTAFISC"})
                  .index("IX_NOTAFISCAL_NUMERO", {"CDEMPRESA", "NRNOTAFISC"})
                  .index("IX_NOTAFISCAL_SERIE", {"CDEMPRESA", "CDSERIE"});

    // NOTAFISCAL and SERIENFDEST name a recipient by tax number plus IDORIGDEST and have no
    // foreign key for it. One column pair leads to either CLIENTE or FORNECEDOR, which a single
    // reference cannot express, so the database itself does not check that the recipient exists.
    return tables;
}

// Returns the tables that record the work on assets. CAPAOPERABEM is the head of an operation,
// ITCAPAOPERABEM holds its items, and ESPECITCAPA and CTBLITCAPA hang from an item with its
// specifications and accounting entries. BAIXABEM and LOTECTBL refer to the head, and LANCLOTECTBL
// to its batch. These tables also point to OPERADOR, BEMATIVO, MOTIVOOPER and other master data,
// so this list only works when placed after that of referenceTables().
QList<Table> operationTables() {
    // A new head row starts with status "1" by default, and its processing date and operator may
    // be null, so a row can be saved before it is processed. On items, CDCLIENTE, CDFILIALNF and
    // NRLANCTONF are plain columns without foreign keys: the item keeps its own copy of client and
    // invoice data, and a later change in CLIENTE or NOTAFISCAL does not reach it. BAIXABEM
    // carries the item number too, but its reference covers only the operation columns.
    QList<Table> tables;

    // IDSITCAPAOPER: "1" pending, "2" processed, "4" accounting batch generated.
    tables
        << Table("CAPAOPERABEM")
               .add(companyKey())
               .add(simulationKey())
               .add(operationKey())
               .add(dateTimeColumn("DTCAPAOPEBEM").notNull())
               .add(stringColumn("CDTIPOOPERBEM", typeCode).notNull())
               .add(stringColumn("CDMOTIVOOPER", typeCode).notNull())
               .add(stringColumn("CDOPERESPOPERA", operatorCode).notNull())
               .add(stringColumn("IDIDENTCAPAOPER", 2))
               .add(stringColumn("IDSITCAPAOPER", 1).notNull().byDefault("1"))
               .add(dateTimeColumn("DTINCCAPAOPER"))
               .add(stringColumn("CDOPEINCCAPA", operatorCode))
               .add(dateTimeColumn("DTATUCAPAOPER"))
               .add(stringColumn("CDOPEATUCAPA", operatorCode))
               .add(dateTimeColumn("DTPROCCAPAOPER"))
               .add(stringColumn("CDOPEPROCCAPA", operatorCode))
               .key(operationColumns)
               .references("FK_CAPAOPERABEM_MOTIVO", {"CDEMPRESA", "CDTIPOOPERBEM", "CDMOTIVOOPER"},
                           "MOTIVOOPER", {"CDEMPRESA", "CDTIPOOPERBEM", "CDMOTIVOOPER"})
               .references("FK_CAPAOPERABEM_RESP", {"CDOPERESPOPERA"}, "OPERADOR", {"CDOPERADOR"})
               .references("FK_CAPAOPERABEM_OPEINC", {"CDOPEINCCAPA"}, "OPERADOR", {"CDOPERADOR"})
               .references("FK_CAPAOPERABEM_OPEATU", {"CDOPEATUCAPA"}, "OPERADOR", {"CDOPERADOR"})
               .references("FK_CAPAOPERABEM_OPEPROC", {"CDOPEPROCCAPA"}, "OPERADOR", {"CDOPERADOR"})
               .index("IX_CAPAOPERABEM_DATA", {"CDEMPRESA", "DTCAPAOPEBEM"})
               .index("IX_CAPAOPERABEM_SITUACAO", {"CDEMPRESA", "IDSITCAPAOPER"})
               .index("IX_CAPAOPERABEM_MOTIVO", {"CDEMPRESA", "CDTIPOOPERBEM", "CDMOTIVOOPER"})
               .index("IX_CAPAOPERABEM_RESP", {"CDOPERESPOPERA"})
               .index("IX_CAPAOPERABEM_OPEINC", {"CDOPEINCCAPA"})
               .index("IX_CAPAOPERABEM_OPEATU", {"CDOPEATUCAPA"})
               .index("IX_CAPAOPERABEM_OPEPROC", {"CDOPEPROCCAPA"});

    // The item keeps the asset's data as it was when the item was saved (…ANTE, values),
    // the recipient and invoice, and what processing computed (DEPREC, RESULTADO,
    // PROPROCIONAL, NRSEQOPERABEM of the asset's write-off).
    tables << Table("ITCAPAOPERABEM")
                  .add(companyKey())
                  .add(simulationKey())
                  .add(operationKey())
                  .add(itemKey())
                  .add(stringColumn("CDBEMATIVO", operation).notNull())
                  .add(stringColumn("CDPATRIBEMATIVO", 30))
                  .add(stringColumn("CDOPEINCITCAPA", operatorCode))
                  .add(dateTimeColumn("DTINCITCAPA"))
                  .add(stringColumn("CDOPEATUITCAPA", operatorCode))
                  .add(dateTimeColumn("DTATUITCAPA"))
                  .add(realColumn("VRTAXDEPITCANTE"))
                  .add(realColumn("VRTAXDEPITCNOVO"))
                  .add(stringColumn("CDGRUPOITCANTE", typeCode))
                  .add(realColumn("QTMESDEPBEM"))
                  .add(realColumn("QTMESDEPITCANTE"))
                  .add(realColumn("QTMESDEPITCNOVO"))
                  .add(stringColumn("NRSEQOPERABEM", operation))
                  .add(stringColumn("CDFILIALNF", place))
                  .add(stringColumn("NRLANCTONF", operation))
                  .add(stringColumn("DSLOCALITCANTE", 255))
                  .add(realColumn("QTATUABEMATIVO"))
                  .add(realColumn("QTITCAPAOPEANTE"))
                  .add(realColumn("QTITCAPAOPENOVO"))
                  .add(realColumn("VRITCAPAOPERA"))
                  .add(stringColumn("CDFILIALITCANTE", place))
                  .add(stringColumn("CDCENTCUITCANTE", place))
                  .add(stringColumn("CDSETORITCANTE", place))
                  .add(stringColumn("CDCLIENTE", personCode))
                  .add(stringColumn("NMFANTCLIE", 50))
                  .add(stringColumn("IDTPIJURCLIE", 1))
                  .add(stringColumn("NRINSJURCLIE", taxNumber))
                  .add(stringColumn("IDORIGDEST", 1))
                  .add(stringColumn("CDSERIENFITCAPA", 5))
                  .add(stringColumn("NRNOTAFIITCAPA", 20))
                  .add(stringColumn("NOTA", 20))
                  .add(realColumn("VRAQUIBEMATIVO"))
                  .add(realColumn("VRINIDEPBEM"))
                  .add(realColumn("VRJADEPBEMATIVO"))
                  .add(realColumn("VRFALTADEPBEM"))
                  .add(dateTimeColumn("DTINIDEPRECBEM"))
                  .add(dateTimeColumn("DTULTDEPBEM"))
                  .add(stringColumn("DSOBSITCAPAOPER", 2000))
                  .add(stringColumn("DEPREC", 9))
                  .add(realColumn("RESULTADO"))
                  .add(realColumn("PROPROCIONAL"))
                  .key(itemColumns)
                  .references("FK_ITCAPAOPERABEM_CAPA", operationColumns, "CAPAOPERABEM",
                              operationColumns, true)
                  .references("FK_ITCAPAOPERABEM_BEM", {"CDEMPRESA", "CDBEMATIVO"}, "BEMATIVO",
                              {"CDEMPRESA", "CDBEMATIVO"})
                  .index("IX_ITCAPAOPERABEM_BEM", {"CDEMPRESA", "CDBEMATIVO"})
                  .index("IX_ITCAPAOPERABEM_PATRIMONIO",
                         {"CDEMPRESA", "NRSEQCAPAOPEBEM", "CDPATRIBEMATIVO"});

    // One row per item and specification, so saving the same specification again has to update the
    // row and not insert another. The date and the value are kept as text of 10 and 15 characters,
    // unlike the date and real columns elsewhere. SQL therefore compares them as strings: "9"
    // sorts after "10", and dates sort by time only if the year is written first.
    tables << Table("ESPECITCAPA")
                  .add(companyKey())
                  .add(simulationKey())
                  .add(operationKey())
                  .add(itemKey())
                  .add(stringColumn("CDESPECIFICABEM", typeCode).notNull())
                  .add(stringColumn("DSESPECITCAPAOP", 255))
                  .add(stringColumn("DTESPECITCAPAOP", 10))
                  .add(stringColumn("VRESPECITCAPAOP", 15))
                  .add(dateTimeColumn("DTINCESPEOPERA"))
                  .add(stringColumn("CDOPEINCESPOPER", operatorCode))
                  .add(dateTimeColumn("DTATUOPEESPOPER"))
                  .add(stringColumn("CDOPEATUESPOPER", operatorCode))
                  .key({"CDEMPRESA", "IDSIMULOPERABEM", "NRSEQCAPAOPEBEM", "NRSEQITCAPAOPE",
                        "CDESPECIFICABEM"})
                  .references("FK_ESPECITCAPA_ITEM", itemColumns, "ITCAPAOPERABEM", itemColumns,
                              true)
                  .references("FK_ESPECITCAPA_ESPECIFICA", {"CDEMPRESA", "CDESPECIFICABEM"},
                              "ESPECIFICABEM", {"CDEMPRESA", "CDESPECIFICABEM"})
                  .index("IX_ESPECITCAPA_ESPECIFICA", {"CDEMPRESA", "CDESPECIFICABEM"});

    // IDCTBLITCAPA is the row's stable key; the screens see it as LOCATE (its text).
    tables << Table("CTBLITCAPA")
                  .add(identityColumn("IDCTBLITCAPA"))
                  .add(companyKey())
                  .add(simulationKey())
                  .add(operationKey())
                  .add(itemKey())
                  .add(stringColumn("NRSEQCTBLITCAPA", 3).notNull())
                  .add(stringColumn("IDTIPOOPERCONT", 1).notNull())
                  .add(stringColumn("CDCONTCTBL", account).notNull())
                  .add(realColumn("VRCONTCTBLITC").notNull().byDefault(0))
                  .add(stringColumn("CDHISTPADR", place))
                  .add(stringColumn("CDFILIAL", place))
                  .add(stringColumn("CDCENTCUST", place))
                  .add(dateTimeColumn("DTINCCTBLITC"))
                  .add(stringColumn("CDOPEINCCTBLITC", operatorCode))
                  .add(dateTimeColumn("DTATUOPECTBLITC"))
                  .add(stringColumn("CDOPEATUCTBLITC", operatorCode))
                  .key({"IDCTBLITCAPA"})
                  .references("FK_CTBLITCAPA_ITEM", itemColumns, "ITCAPAOPERABEM", itemColumns,
                              true)
                  .references("FK_CTBLITCAPA_CONTA", {"CDCONTCTBL"}, "CONTCTBL", {"CDCONTCTBL"})
                  .references("FK_CTBLITCAPA_HIST", {"CDHISTPADR"}, "HISTPADR", {"CDHISTPADR"})
                  .references("FK_CTBLITCAPA_FILIAL", {"CDEMPRESA", "CDFILIAL"}, "FILIAL",
                              {"CDEMPRESA", "CDFILIAL"})
                  .references("FK_CTBLITCAPA_CENTCUST", {"CDCENTCUST"}, "CENTCUST", {"CDCENTCUST"})
                  .index("IX_CTBLITCAPA_ORDEM",
                         {"CDEMPRESA", "IDSIMULOPERABEM", "NRSEQCAPAOPEBEM", "NRSEQITCAPAOPE",
                          "NRSEQCTBLITCAPA", "IDTIPOOPERCONT"},
                         true)
                  .index("IX_CTBLITCAPA_CONTA", {"CDCONTCTBL"})
                  .index("IX_CTBLITCAPA_HIST", {"CDHISTPADR"})
                  .index("IX_CTBLITCAPA_FILIAL", {"CDEMPRESA", "CDFILIAL"})
                  .index("IX_CTBLITCAPA_CENTCUST", {"CDCENTCUST"});

    // Write-off history of an asset: one row per total ("T") or partial ("P") write-off
    // made by processing an item; IDSITBAIXA "A" in force, "C" undone.
    tables << Table("BAIXABEM")
                  .add(companyKey())
                  .add(stringColumn("NRSEQOPERABEM", operation).notNull())
                  .add(stringColumn("CDBEMATIVO", operation).notNull())
                  .add(simulationKey())
                  .add(operationKey())
                  .add(itemKey())
                  .add(stringColumn("IDTIPOBAIXA", 1).notNull())
                  .add(stringColumn("IDSITBAIXA", 1).notNull().byDefault("A"))
                  .add(realColumn("QTANTESBAIXA").notNull().byDefault(0))
                  .add(realColumn("QTAPOSBAIXA").notNull().byDefault(0))
                  .add(dateTimeColumn("DTBAIXABEM").notNull())
                  .add(realColumn("VRBAIXABEM"))
                  .add(realColumn("VRAQUIBAIXA"))
                  .add(realColumn("VRINIDEPBAIXA"))
                  .add(realColumn("VRJADEPBAIXA"))
                  .add(realColumn("VRFALTADEPBAIXA"))
                  .add(dateTimeColumn("DTBAIXAPARCANTE"))
                  .add(dateTimeColumn("DTINCBAIXA"))
                  .add(stringColumn("CDOPEINCBAIXA", operatorCode))
                  .add(dateTimeColumn("DTCANCBAIXA"))
                  .key({"CDEMPRESA", "NRSEQOPERABEM"})
                  .references("FK_BAIXABEM_BEM", {"CDEMPRESA", "CDBEMATIVO"}, "BEMATIVO",
                              {"CDEMPRESA", "CDBEMATIVO"})
                  .references("FK_BAIXABEM_CAPA", operationColumns, "CAPAOPERABEM",
                              operationColumns, true)
                  .index("IX_BAIXABEM_BEM", {"CDEMPRESA", "CDBEMATIVO"})
                  .index("IX_BAIXABEM_CAPA", operationColumns);

    // One accounting batch per processed operation, with its lines.
    tables << Table("LOTECTBL")
                  .add(identityColumn("NRLOTECTBL"))
                  .add(companyKey())
                  .add(simulationKey())
                  .add(operationKey())
                  .add(dateTimeColumn("DTLOTECTBL").notNull())
                  .add(realColumn("VRTOTDEBLOTE").notNull().byDefault(0))
                  .add(realColumn("VRTOTCRELOTE").notNull().byDefault(0))
                  .add(stringColumn("CDOPEINCLOTE", operatorCode))
                  .key({"NRLOTECTBL"})
                  .references("FK_LOTECTBL_CAPA", operationColumns, "CAPAOPERABEM",
                              operationColumns)
                  .references("FK_LOTECTBL_OPERADOR", {"CDOPEINCLOTE"}, "OPERADOR", {"CDOPERADOR"})
                  .index("IX_LOTECTBL_CAPA", operationColumns, true)
                  .index("IX_LOTECTBL_OPERADOR", {"CDOPEINCLOTE"});

    // NRLOTECTBL is a bigint here because it holds the identity number that LOTECTBL generated;
    // the batch row must be inserted first and its number read back. The company, item and entry
    // numbers are copied without a reference to ITCAPAOPERABEM or CTBLITCAPA. Branch and cost
    // centre are not checked by a foreign key either, while account and history are. NRSEQLANCLOTE
    // gives the order of the lines within a batch, and the index on both columns serves reading
    // them in that order.
    tables << Table("LANCLOTECTBL")
                  .add(identityColumn("IDLANCLOTECTBL"))
                  .add(bigIntColumn("NRLOTECTBL").notNull())
                  .add(integerColumn("NRSEQLANCLOTE").notNull())
                  .add(companyKey())
                  .add(stringColumn("NRSEQITCAPAOPE", operation))
                  .add(stringColumn("NRSEQCTBLITCAPA", 3))
                  .add(stringColumn("IDTIPOOPERCONT", 1).notNull())
                  .add(stringColumn("CDCONTCTBL", account).notNull())
                  .add(realColumn("VRLANCLOTE").notNull().byDefault(0))
                  .add(stringColumn("CDHISTPADR", place))
                  .add(stringColumn("CDFILIAL", place))
                  .add(stringColumn("CDCENTCUST", place))
                  .key({"IDLANCLOTECTBL"})
                  .references("FK_LANCLOTECTBL_LOTE", {"NRLOTECTBL"}, "LOTECTBL", {"NRLOTECTBL"},
                              true)
                  .references("FK_LANCLOTECTBL_CONTA", {"CDCONTCTBL"}, "CONTCTBL", {"CDCONTCTBL"})
                  .references("FK_LANCLOTECTBL_HIST", {"CDHISTPADR"}, "HISTPADR", {"CDHISTPADR"})
                  .index("IX_LANCLOTECTBL_ORDEM", {"NRLOTECTBL", "NRSEQLANCLOTE"}, true)
                  .index("IX_LANCLOTECTBL_CONTA", {"CDCONTCTBL"})
                  .index("IX_LANCLOTECTBL_HIST", {"CDHISTPADR"});

    // LOTECTBL keeps debit and credit totals beside the lines that LANCLOTECTBL holds. Nothing in
    // the schema recalculates them, so code that changes the lines has to update VRTOTDEBLOTE and
    // VRTOTCRELOTE as well, preferably in the same transaction.
    return tables;
}

} // namespace

// Gives the whole schema as one list, in an order where every foreign key leads to a table that
// comes earlier. Create or fill tables by walking it forwards, and drop or empty them by walking
// it backwards. The caller gets a reference to the shared list and not a copy of its own.
const QList<Table>& Schema::tables() {
    // Built on the first call and kept until the program ends; C++ guarantees that only one thread
    // builds it, even when several call at once. The master data must be the left operand: with
    // the two swapped, CAPAOPERABEM would precede MOTIVOOPER and OPERADOR, to which it refers.
    static const QList<Table> all = referenceTables() + operationTables();
    return all;
}

// Finds a table by its exact name. The reference points into the list held by tables(), so it
// stays valid for the rest of the program and may be kept by the caller.
const Table& Schema::table(const QString& name) {
    // The comparison is case-sensitive and the names are in capitals, so "empresa" does not find
    // EMPRESA. The search goes through the list from the start, which is cheap for a schema of
    // this size.
    for (const Table& t : tables())
        if (t.name == name)
            return t;
    // An unknown name ends in an exception and not in an empty table, so callers need no check on
    // the result and a misspelt name shows up at once, with the name in the message.
    throw Error(QStringLiteral("Tabela desconhecida no esquema: %1").arg(name));
}

} // namespace zeb::db
