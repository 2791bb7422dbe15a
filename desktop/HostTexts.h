/*
 * Holds the front end's wording as inline constants, so many source files can include the header
 * and still share one object for each text. The strings are used as Qt expects them: an ampersand
 * marks a shortcut letter, and numbered markers are filled in with QString::arg.
 */
#pragma once

#include <QString>
#include <QStringList>

// Every text the desktop front end itself shows, in one place.
namespace zeb::desktop::texts {

inline const QString kApplicationTitle = QStringLiteral("Gestão do Ativo Imobilizado");
// The ampersand underlines the next letter and makes it the shortcut. Entries shown side by side
// need different letters, as M and J are here for the modules and windows menus.
inline const QString kMenuModules = QStringLiteral("&Módulos");
inline const QString kMenuDisposal = QStringLiteral("&Baixa do Bem");
inline const QString kMenuExit = QStringLiteral("&Sair");
inline const QString kMenuWindows = QStringLiteral("&Janelas");
inline const QString kMenuCascade = QStringLiteral("&Cascata");
inline const QString kMenuTile = QStringLiteral("&Lado a lado");

inline const QString kErrorTitle = QStringLiteral("Atenção");
inline const QString kInfoTitle = QStringLiteral("Informação");
inline const QString kConfirmTitle = QStringLiteral("Confirmação");
inline const QString kConfirmDelete = QStringLiteral("Confirma exclusão?");
inline const QString kYes = QStringLiteral("&Sim");
inline const QString kNo = QStringLiteral("&Não");
inline const QString kOk = QStringLiteral("OK");
inline const QString kCancel = QStringLiteral("Cancelar");

// The shortcut letters L, M and D differ, so these three can appear together.
inline const QString kSearch = QStringLiteral("&Localizar:");
inline const QString kMarkAll = QStringLiteral("&Marcar todos");
inline const QString kUnmarkAll = QStringLiteral("&Desmarcar todos");

inline const QString kBusyLoading = QStringLiteral("Carregando…");
inline const QString kBusySaving = QStringLiteral("Gravando…");
inline const QString kBusyWorking = QStringLiteral("Processando…");

// The order carries the meaning, and the index starts at 0 while QDate counts months from 1: month
// 3 is kMonthNames[2], "Março".
inline const QStringList kMonthNames{
    QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
    QStringLiteral("Abril"),   QStringLiteral("Maio"),      QStringLiteral("Junho"),
    QStringLiteral("Julho"),   QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
    QStringLiteral("Outubro"), QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};
inline const QString kCalendarButton = QStringLiteral("Calendário");

// These have no shortcut letters. kNavCancel reads the same as kCancel but is separate, so either
// can be reworded alone.
inline const QString kNavFirst = QStringLiteral("Primeiro");
inline const QString kNavPrior = QStringLiteral("Anterior");
inline const QString kNavNext = QStringLiteral("Próximo");
inline const QString kNavLast = QStringLiteral("Último");
inline const QString kNavInsert = QStringLiteral("Incluir");
inline const QString kNavDelete = QStringLiteral("Excluir");
inline const QString kNavEdit = QStringLiteral("Alterar");
inline const QString kNavPost = QStringLiteral("Confirmar");
inline const QString kNavCancel = QStringLiteral("Cancelar");

inline const QString kLoginTitle = QStringLiteral("Acesso ao sistema");
// A label's shortcut moves the focus only when the label has a buddy widget.
inline const QString kLoginOperator = QStringLiteral("&Operador:");
inline const QString kLoginPassword = QStringLiteral("&Senha:");
inline const QString kLoginServer = QStringLiteral("Servidor:");
inline const QString kLoginDatabase = QStringLiteral("Banco de dados:");
inline const QString kLoginEnter = QStringLiteral("&Entrar");
inline const QString kLoginOperatorMissing = QStringLiteral("Operador deve ser informado.");
inline const QString kLoginPasswordMissing = QStringLiteral("Senha deve ser informada.");

inline const QString kStatusOperator = QStringLiteral("Operador: %1");
// Takes host and port as two arguments. HostSession::ServerText already joins them with a colon,
// so its result does not fit this pattern.
inline const QString kStatusServer = QStringLiteral("Servidor: %1:%2");

inline const QString kNoDisplay =
    QStringLiteral("zeb-host: no display (set DISPLAY or run under xvfb-run)");

} // namespace zeb::desktop::texts
