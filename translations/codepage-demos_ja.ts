<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]
</source>
        <translation>使い方: %1 [オプション]
</translation>
    </message>
    <message>
        <source>
Options:
  -h, --help         Show this help and exit.
  -v, --version      Show the version and exit.
  --codepage N       Behave as a system whose ANSI code page is N: 932 (Japanese, the
                     default), 1252 (Western) or 950 (Traditional Chinese).
                     Wins over ANSI_CODEPAGE.

Environment:
  ANSI_CODEPAGE      The system code page when --codepage is not given.

The toolkit&apos;s own options (-platform NAME, -style NAME, -display NAME, ...) work too.
</source>
        <translation>
オプション:
  -h, --help         このヘルプを表示して終了します。
  -v, --version      バージョンを表示して終了します。
  --codepage N       システムの ANSI コードページを N として動作します。N は
                     932 (日本語、既定)、1252 (西ヨーロッパ言語)、
                     950 (繁体字中国語) のいずれかです。
                     ANSI_CODEPAGE より優先されます。

環境変数:
  ANSI_CODEPAGE      --codepage を指定しないときのシステムのコードページ。

ツールキット自身のオプション (-platform NAME、-style NAME、-display NAME など)
も使えます。
</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; は予期しない引数です。</translation>
    </message>
    <message>
        <source>%1: --codepage %2 is not a code page this platform supports (%3)
</source>
        <translation>%1: --codepage %2 は、このプラットフォームが対応しているコードページではありません (%3)
</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>the program&apos;s summary, a sentence</comment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>%1: ANSI_CODEPAGE=&quot;%2&quot; is not a code page this platform supports (%3); using %4
</source>
        <translation>%1: ANSI_CODEPAGE=&quot;%2&quot; は、このプラットフォームが対応しているコードページではありません (%3)。%4 を使います
</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY が設定されていません</translation>
    </message>
    <message>
        <source>no X server answers at DISPLAY=%1</source>
        <translation>DISPLAY=%1 の X サーバーが応答しません</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at WAYLAND_DISPLAY=%1</source>
        <translation>WAYLAND_DISPLAY=%1 の Wayland コンポジターが応答しません</translation>
    </message>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed (Debian package qt6-wayland)</source>
        <translation>Qt の Wayland プラットフォーム プラグインがインストールされていません (Debian パッケージ qt6-wayland)</translation>
    </message>
    <message>
        <source>. Start it from a desktop session, set DISPLAY to a running X server, or run it as &apos;xvfb-run -a %1&apos;</source>
        <translation>。デスクトップ セッションから起動するか、DISPLAY に実行中の X サーバーを設定するか、&apos;xvfb-run -a %1&apos; として実行してください</translation>
    </message>
    <message>
        <source>%1 asks for a display server, but %2</source>
        <translation>%1 はディスプレイ サーバーを必要としますが、%2</translation>
    </message>
    <message>
        <source> and </source>
        <translation>。また、</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>DISPLAY も WAYLAND_DISPLAY も設定されていません</translation>
    </message>
    <message>
        <source>%1 (WAYLAND_DISPLAY is not set)</source>
        <translation>%1 (WAYLAND_DISPLAY は設定されていません)</translation>
    </message>
    <message>
        <source>no display to show the window on: %1</source>
        <translation>ウィンドウを表示するディスプレイがありません: %1</translation>
    </message>
    <message>
        <source>no display to show the window on: %1, and %2</source>
        <translation>ウィンドウを表示するディスプレイがありません: %1。また、%2</translation>
    </message>
</context>
<context>
    <name>GlyphDescription</name>
    <message>
        <source>nothing, %1 is a lead byte</source>
        <translation>なし (%1 は先行バイト)</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>through code page %1: %2</source>
        <translation>コードページ %1 を通すと: %2</translation>
    </message>
    <message>
        <source>with character set %1: %2</source>
        <translation>文字セット %1 を指定すると: %2</translation>
    </message>
    <message>
        <source>no code in code page %1</source>
        <translation>コードページ %1 にはコードがありません</translation>
    </message>
    <message>
        <source>%1, drawn with %2</source>
        <translation>%1 (%2 で描画)</translation>
    </message>
    <message>
        <source>character set %1</source>
        <translation>文字セット %1</translation>
    </message>
    <message>
        <source>nothing drawn: the character printed is U+%1, which Chr gives for a lead byte alone</source>
        <translation>何も描画されません: 出力した文字は U+%1 で、先行バイト単独に対して Chr が返す文字です</translation>
    </message>
    <message>
        <source>no glyph in this face</source>
        <translation>このフォントにはグリフがありません</translation>
    </message>
</context>
<context>
    <name>MissingFaces</name>
    <message>
        <source>%1: no stand-in face is installed for %2, so their text shows in other faces or as boxes; install the Debian packages %3
</source>
        <translation>%1: %2 の代わりになるフォントがインストールされていないため、その文字は別のフォントで、または四角で表示されます。Debian パッケージ %3 をインストールしてください
</translation>
    </message>
    <message>
        <source>%1: fontconfig did not take the face substitutions; the named faces are drawn in whatever faces it finds
</source>
        <translation>%1: fontconfig がフォントの置き換え規則を受け付けませんでした。指定されたフォントは、fontconfig が見つけたフォントで描画されます
</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Character table</source>
        <translation>文字表</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
</context>
<context>
    <name>SurfaceMenu</name>
    <message>
        <source>Copy text</source>
        <translation>テキストをコピー</translation>
    </message>
    <message>
        <source>Copy bytes as hex</source>
        <translation>バイトを 16 進数でコピー</translation>
    </message>
    <message>
        <source>Copy as entity text</source>
        <translation>実体参照形式でコピー</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>画像をコピー</translation>
    </message>
</context>
</TS>
