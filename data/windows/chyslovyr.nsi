; SPDX-License-Identifier: GPL-3.0-or-later
; The installer of Числовир for Windows, made by scripts/windows-installer.sh,
; which gives it the version, the output file, the licence, the artwork, the
; size of the installed files and the two lists of what is installed and
; removed.
;
; It installs either for the user who runs it, with no administrator rights
; (into the user's own programs folder, %LOCALAPPDATA%\Programs\Chyslovyr,
; with the Start menu entry and the uninstaller registered for that user
; alone), or for every user of the computer, with them (Program Files,
; the Start menu of all users, the uninstaller registered for the machine).
; A user without administrator rights is not asked for them and installs for
; themself; an administrator chooses on the first page.
;
; Switches:
;   /S                   silent: no page is shown
;   /CurrentUser         for the user who runs it (the default without rights)
;   /AllUsers            for every user (the default of an administrator)
;   /NoDesktopShortcut   no shortcut on the desktop (made by default)
;   /D=<folder>          the folder to install into; the last switch, unquoted
; The exit status is 0 once it has installed, 1 when the user cancelled,
; 2 when the installation failed, 1150 on a Windows older than 10.
;
; The uninstaller takes /S. Started on its own it copies itself into the
; temporary folder, starts the copy and returns at once, which is NSIS's way:
; the quiet uninstaller registered with Windows (what winget and Windows'
; list of programs run) makes that copy itself and waits for it, so that
; whoever runs it waits until everything is removed.

; A 64-bit installer, for the 64-bit program (and for Wine without its
; 32-bit half).
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define NAME "Числовир"
!define PUBLISHER "Chyslovyr developers"
; The key of Windows' list of installed programs, under HKLM for every user
; or HKCU for one; the folder's name is Latin, so that every path the
; installer writes reads the same in any code page.
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Chyslovyr"
!define FOLDER "Chyslovyr"
; What the shortcuts and the last page start: the window program, which
; opens no console. Beside it the lists install chyslovyr.com, the console
; program, which a console finds first when `chyslovyr` is typed there.
!define PROGRAM "chyslovyr.exe"

; Whom it installs for: MultiUser asks an administrator (and only one),
; remembers where an earlier installation went, and reads /AllUsers and
; /CurrentUser.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${FOLDER}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_FUNCTION KeepGivenFolder
!define MULTIUSER_NOUNINSTALL
!define MULTIUSER_INIT_TEXT_ADMINREQUIRED "Щоб встановити Числовир, потрібні права адміністратора."
!define MULTIUSER_INIT_TEXT_POWERREQUIRED "Щоб встановити Числовир, потрібні права адміністратора."
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE "Щоб встановити Числовир для всіх користувачів цього комп'ютера, потрібні права адміністратора. Без них його можна встановити лише для себе: запустіть встановлення без /AllUsers."
!include "MultiUser.nsh"
!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "WinVer.nsh"
!include "x64.nsh"

Name "${NAME}"
OutFile "${OUTPUT}"
BrandingText "${NAME} ${VERSION}"
ShowInstDetails hide
ShowUninstDetails hide

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_HEADERIMAGE
!define MUI_HEADERIMAGE_BITMAP "${HEADER_BITMAP}"
!define MUI_HEADERIMAGE_UNBITMAP "${HEADER_BITMAP}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${SIDE_BITMAP}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${SIDE_BITMAP}"
!define MUI_ABORTWARNING
!define MUI_UNABORTWARNING

!insertmacro MULTIUSER_PAGE_INSTALLMODE
; The GNU GPL asks nobody to accept it before using the program: the page
; shows it, and goes on with «Далі».
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(LicenseBottom)"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartProgram
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGEEX "${LANGUAGE_DIR}" "Ukrainian"

LangString LicenseBottom ${LANG_UKRAINIAN} "Числовир — вільна програма: його можна використовувати, поширювати і змінювати на умовах GNU General Public License версії 3 або, на ваш вибір, будь-якої пізнішої. Щоб користуватися програмою, приймати ці умови не потрібно."
LangString ProgramSection ${LANG_UKRAINIAN} "Числовир"
LangString ProgramDescription ${LANG_UKRAINIAN} "Програма, її бібліотеки і ярлик у меню «Пуск»."
LangString DesktopSection ${LANG_UKRAINIAN} "Ярлик на робочому столі"
LangString DesktopDescription ${LANG_UKRAINIAN} "Ярлик «Числовир» на робочому столі."
LangString OldWindows ${LANG_UKRAINIAN} "Для Числовира потрібна Windows 10 або новіша. На цьому комп'ютері його не можна встановити."
LangString NotX64 ${LANG_UKRAINIAN} "Для Числовира потрібна 64-розрядна Windows 10 або новіша. На цьому комп'ютері його не можна встановити."
LangString UninstallNeedsAdmin ${LANG_UKRAINIAN} "Числовир встановлено для всіх користувачів цього комп'ютера: щоб його видалити, потрібні права адміністратора."

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_UKRAINIAN} "ProductName" "${NAME}"
VIAddVersionKey /LANG=${LANG_UKRAINIAN} "FileDescription" "Встановлення Числовира"
VIAddVersionKey /LANG=${LANG_UKRAINIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_UKRAINIAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_UKRAINIAN} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_UKRAINIAN} "LegalCopyright" "${PUBLISHER}, GNU GPL 3.0 or later"

; The folder given with /D=, kept whichever scope is then chosen.
Var GivenFolder

Section "$(ProgramSection)" ProgramSection
    SectionIn RO
    SetRegView 64
    !include "${INSTALL_LIST}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    ; SetShellVarContext (MultiUser) chose the Start menu of this user or
    ; of all users, and SHCTX the matching registry root.
    CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$SYSDIR\cmd.exe" /d /c copy /y "$INSTDIR\uninstall.exe" "%TEMP%\chyslovyr-uninstall.exe" >nul && start "" /wait "%TEMP%\chyslovyr-uninstall.exe" /S _?=$INSTDIR'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "$(DesktopSection)" DesktopSection
    CreateShortcut "$DESKTOP\${NAME}.lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${ProgramSection} "$(ProgramDescription)"
    !insertmacro MUI_DESCRIPTION_TEXT ${DesktopSection} "$(DesktopDescription)"
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function .onInit
    SetRegView 64
    ; Qt 6 runs on 64-bit Windows 10 and later only.
    ${IfNot} ${RunningX64}
        MessageBox MB_OK|MB_ICONSTOP "$(NotX64)" /SD IDOK
        SetErrorLevel 1150
        Quit
    ${EndIf}
    ${IfNot} ${AtLeastWin10}
        MessageBox MB_OK|MB_ICONSTOP "$(OldWindows)" /SD IDOK
        SetErrorLevel 1150
        Quit
    ${EndIf}
    StrCpy $GivenFolder $INSTDIR
    !insertmacro MULTIUSER_INIT
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/NoDesktopShortcut" $1
    ${IfNot} ${Errors}
        !insertmacro UnselectSection ${DesktopSection}
    ${EndIf}
FunctionEnd

; Called whenever MultiUser sets the scope, which also sets the folder to
; the scope's own: a folder given with /D= stays.
Function KeepGivenFolder
    ${If} $GivenFolder != ""
        StrCpy $INSTDIR $GivenFolder
    ${EndIf}
FunctionEnd

; The program as the user who is signed in, not with the installer's
; administrator rights: an installer that has them hands it to Explorer,
; which starts it as the user.
Function StartProgram
    ${If} $MultiUser.Privileges == "Admin"
    ${OrIf} $MultiUser.Privileges == "Power"
        Exec '"$WINDIR\explorer.exe" "$INSTDIR\${PROGRAM}"'
    ${Else}
        Exec '"$INSTDIR\${PROGRAM}"'
    ${EndIf}
FunctionEnd

; The scope of this uninstaller's installation: for every user when the
; machine's list of programs names its folder, else for this user.
Function un.onInit
    SetRegView 64
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        UserInfo::GetAccountType
        Pop $1
        ${If} $1 != "Admin"
            MessageBox MB_OK|MB_ICONSTOP "$(UninstallNeedsAdmin)" /SD IDOK
            SetErrorLevel 2
            Quit
        ${EndIf}
        SetShellVarContext all
    ${Else}
        SetShellVarContext current
    ${EndIf}
FunctionEnd

; Removes what the installer put there and nothing else: its files one by
; one, then its folders, each only when empty.
Section "Uninstall"
    Delete "$SMPROGRAMS\${NAME}.lnk"
    Delete "$DESKTOP\${NAME}.lnk"
    !include "${UNINSTALL_LIST}"
    ; Run from the installation folder itself (_?=), the uninstaller cannot
    ; delete its own running file, but it can move it away: into the
    ; temporary folder, which Windows empties.
    ; The uninstaller runs from a copy of itself in the temporary folder.
    Delete "$INSTDIR\uninstall.exe"
    ; The folder a program works in cannot be removed.
    SetOutPath "$TEMP"
    RMDir "$INSTDIR"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
