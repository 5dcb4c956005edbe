// SPDX-License-Identifier: GPL-3.0-or-later
// The browser test of the web build: Debian's Chromium, headless, driven
// through the DevTools protocol, opens the page served on 127.0.0.1 and uses
// the program as a student does, with clicks and keys on the page. The test
// hook compiled into the test build (src/web/GanchoPrueba.cpp) tells where
// each control is and what the program shows; the desktop build's reference
// (tests/web/volcado_nativo.cpp, as JSON) tells what it must show.
//
//   node navegador.js SITIO REFERENCIA.json SALIDAS
//
// SITIO is the page's folder, SALIDAS the desktop's recorded outputs
// (tests/shell/salidas). For every exercise window: opened from the main
// menu, what it shows on opening, its first worked example loaded with the
// "Ejemplos" menu and computed with Enter (its default button), the results,
// closed with its button and the main menu back. Then the Playfair window:
// the bad-key message acknowledged with Enter and the encipherment going on
// after it; its table saved (the CSV download) and printed (the PDF
// download), each the desktop's; an exercise sheet printed (a PDF download); "Salir", and the page saying the program
// has ended. Prints how long the main menu took to show.
'use strict';
const CDP = require('chrome-remote-interface');
const {spawn, execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const readline = require('readline');

const [sitio, archivoReferencia, salidas] = process.argv.slice(2);
const referencia = JSON.parse(fs.readFileSync(archivoReferencia, 'utf8'));
const fallos = [];
let comprobadas = 0;

function comprobar(condicion, que) {
  comprobadas++;
  if (!condicion) {
    fallos.push(que);
    console.log('FALLO: ' + que);
  }
  return condicion;
}

// The first line a process writes on one of its streams that matches.
function lineaQue(flujo, patron) {
  return new Promise((resolver, rechazar) => {
    const lector = readline.createInterface({input: flujo});
    lector.on('line', (linea) => {
      const m = linea.match(patron);
      if (m) resolver(m);
    });
    lector.on('close', () => rechazar(new Error('the process ended before writing ' + patron)));
  });
}

const dormir = (ms) => new Promise((r) => setTimeout(r, ms));

async function main() {
  const perfil = fs.mkdtempSync(path.join(os.tmpdir(), 'practicas-navegador-'));
  const descargas = path.join(perfil, 'descargas');
  fs.mkdirSync(descargas);
  const servidor = spawn('/usr/bin/python3', [path.join(__dirname, '../../tools/web/servir.py'), sitio],
                         {stdio: ['ignore', 'pipe', 'inherit']});
  const chromium = spawn('chromium', ['--headless=new', '--no-sandbox', '--disable-gpu', '--use-gl=swiftshader',
                                      '--enable-unsafe-swiftshader', '--remote-debugging-port=0',
                                      '--user-data-dir=' + perfil, '--window-size=1280,1024', '--no-first-run',
                                      'about:blank'], {stdio: ['ignore', 'ignore', 'pipe']});
  let cliente;
  try {
    const [url] = await lineaQue(servidor.stdout, /^http:\/\/127\.0\.0\.1:\d+\/\S*$/);
    const [, puerto] = await lineaQue(chromium.stderr, /DevTools listening on ws:\/\/127\.0\.0\.1:(\d+)\//);
    cliente = await CDP({port: Number(puerto)});
    await probar(cliente, url, descargas);
  } catch (e) {
    comprobar(false, 'the test ran to its end: ' + (e.stack || e));
    // What the page showed then, for whoever reads the failure.
    if (cliente) {
      const imagen = path.join(os.tmpdir(), 'practicas-navegador-fallo.png');
      const {data} = await cliente.Page.captureScreenshot({format: 'png'}).catch(() => ({data: ''}));
      if (data) {
        fs.writeFileSync(imagen, Buffer.from(data, 'base64'));
        console.log('La página en ese momento: ' + imagen);
      }
    }
  } finally {
    if (cliente) await cliente.close().catch(() => {});
    const terminado = new Promise((r) => chromium.once('exit', r));
    chromium.kill();
    servidor.kill();
    await terminado;
    fs.rmSync(perfil, {recursive: true, force: true, maxRetries: 5});
  }
  console.log(`${comprobadas - fallos.length} passed, ${fallos.length} failed`);
  process.exit(fallos.length ? 1 : 0);
}

async function probar(cliente, url, descargas) {
  const {Page, Runtime, Input, Browser} = cliente;
  await Page.enable();
  await Browser.setDownloadBehavior({behavior: 'allow', downloadPath: descargas, eventsEnabled: true});
  const llegadas = [];
  Browser.on('downloadProgress', (e) => { if (e.state === 'completed') llegadas.push(e.guid); });
  const nombres = {};
  Browser.on('downloadWillBegin', (e) => { nombres[e.guid] = e.suggestedFilename; });

  // A value of the page, or of the program's test hook ("pruebaEstado()").
  const valor = async (expresion) => {
    const r = await Runtime.evaluate({expression: expresion, returnByValue: true});
    if (r.exceptionDetails) throw new Error(expresion + ': ' + r.exceptionDetails.text);
    return r.result.value;
  };
  const gancho = async (llamada) => JSON.parse(await valor(`(qtLoader.module().${llamada}, qtLoader.module().pruebaRespuesta)`));
  const estado = () => gancho('pruebaEstado()');
  // Waits for a condition of the program; a program that never gets there
  // fails the test (after a generous while: the page is still computing).
  const esperar = async (condicion, que) => {
    let ultimo;
    for (let i = 0; i < 600; i++) {
      const e = await Promise.resolve().then(condicion).catch((error) => { ultimo = error; return false; });
      if (e) return e;
      await dormir(50);
    }
    throw new Error('waited in vain for ' + que + '; the program shows ' + JSON.stringify(await estado().catch(() => String(ultimo))));
  };
  const clic = async (lugar, boton = 'left') => {
    const x = lugar.x + lugar.w / 2, y = lugar.y + lugar.h / 2;
    await Input.dispatchMouseEvent({type: 'mouseMoved', x, y});
    await Input.dispatchMouseEvent({type: 'mousePressed', x, y, button: boton, clickCount: 1});
    await Input.dispatchMouseEvent({type: 'mouseReleased', x, y, button: boton, clickCount: 1});
  };
  const clicEn = async (nombre, boton) => {
    const lugar = await esperar(() => gancho(`pruebaLugar(${JSON.stringify(nombre)})`), 'the control ' + nombre);
    await clic(lugar, boton);
  };
  // Clicks a field and waits until it has the keyboard: the page hands the
  // click to the program, which gives the focus from its event loop.
  const enfocar = async (nombre) => {
    await clicEn(nombre);
    await esperar(async () => (await estado()).foco === nombre, 'the focus in ' + nombre);
  };
  const tecla = async (key, code, vk, texto, modificadores = 0) => {
    await Input.dispatchKeyEvent({type: 'keyDown', key, code, windowsVirtualKeyCode: vk, text: texto,
                                  unmodifiedText: texto, modifiers: modificadores});
    await Input.dispatchKeyEvent({type: 'keyUp', key, code, windowsVirtualKeyCode: vk, modifiers: modificadores});
  };
  const enter = () => tecla('Enter', 'Enter', 13, '\r');
  const escribir = async (texto) => {
    for (const c of texto) {
      const mayuscula = c.toUpperCase();
      const code = /[A-Z]/.test(mayuscula) ? 'Key' + mayuscula : c === '.' ? 'Period' : '';
      await tecla(c, code, c === '.' ? 190 : mayuscula.charCodeAt(0), c);
    }
  };
  const vaciarCampo = async (nombre) => {
    await enfocar(nombre);
    await tecla('a', 'KeyA', 65, '', 2);  // Ctrl+A
    await tecla('Delete', 'Delete', 46, '');
  };

  const inicio = Date.now();
  await Page.navigate({url});
  await esperar(async () => (await valor('typeof qtLoader.module().pruebaEstado === "function"')) &&
                            (await estado()).menu, 'the main menu');
  console.log(`El menú principal se ve a los ${Date.now() - inicio} ms de pedir la página.`);

  const practicas = await gancho('pruebaPracticas()');
  comprobar(practicas.length === referencia.length, `the page has ${practicas.length} exercise windows, the desktop ${referencia.length}`);
  const abrir = async (p) => {
    // The menu bar's entry, then the menu's (and a submenu's) until the window shows.
    for (let i = 0; i < 4 && (await estado()).ventana !== p.ventana; i++) {
      await clicEn(p.entrada);
      await dormir(100);
    }
    return esperar(async () => { const e = await estado(); return e.ventana === p.ventana && e; }, 'the window ' + p.ventana);
  };
  const cerrar = async (p) => {
    await clicEn(p.cerrar);
    await esperar(async () => { const e = await estado(); return e.menu && !e.ventana; }, 'the main menu after ' + p.ventana);
  };
  const cargarEjemplo = async () => {
    await clicEn('Ejemplos');
    const e = await esperar(async () => { const e = await estado(); return e.emergente.length && e; }, 'the examples menu');
    await clic(e.emergente[0].lugar);
    await esperar(async () => !(await estado()).emergente.length, 'the examples menu to close');
  };

  for (const p of practicas) {
    const ref = referencia.find((r) => r.ventana === p.ventana);
    if (!comprobar(ref, `${p.ventana} is in the desktop's reference`)) continue;
    const abierta = await abrir(p);
    comprobar(!abierta.menu, `${p.ventana}: the main menu hides while the window is open`);
    comparar(await gancho('pruebaVolcar()'), ref.apertura, `${p.ventana} on opening`);
    if (p.ejemplos) {
      await cargarEjemplo();
      if (p.botonEjemplo && p.botonEjemplo !== p.principal) {
        await clicEn(p.botonEjemplo);
      } else {
        await enfocar(p.primero);
        await enter();
      }
      // Done once the window shows the desktop's results (or a message box came).
      const hecho = await esperar(async () => {
        const e = await estado();
        if (e.mensaje !== undefined) return {mensaje: e.mensaje};
        const v = await gancho('pruebaVolcar()');
        return v.resultados && JSON.stringify(v.resultados) !== JSON.stringify(ref.apertura.resultados || null) && v;
      }, `${p.ventana}'s results`);
      comprobar(hecho.mensaje === undefined, `${p.ventana}: its first example gives no message (${hecho.mensaje})`);
      if (!ref.ejemplo.sorteo) comparar(hecho, ref.ejemplo, `${p.ventana} after its first example`);
      else comparar({titulo: hecho.titulo}, {titulo: ref.ejemplo.titulo}, `${p.ventana} after its first example`);
    }
    await cerrar(p);
  }

  // Playfair: a message acknowledged, then the operation goes on.
  const playfair = practicas.find((p) => p.ventana === 'Form04_Playfair');
  await abrir(playfair);
  await cargarEjemplo();
  await enfocar('clave');
  await enter();
  const cifrado = (await esperar(async () => { const v = await gancho('pruebaVolcar()'); return v.campos.text_cifrad && v; },
                                 'the Playfair encipherment')).campos.text_cifrad;
  // The saved table and the printout, as the desktop writes them.
  const fijado = fs.readFileSync(path.join(salidas, 'Form04_Playfair.txt'), 'utf8');
  const seccion = (nombre) => fijado.split('\n-- ' + nombre + ' --\n')[1].split(/\n-- [a-zé]+ --\n|\n== /)[0];
  const descarga = async (entrada, que) => {
    const antes = llegadas.length;
    await clicEn('rejilla', 'right');
    const e = await esperar(async () => { const e = await estado(); return e.emergente.length && e; }, 'the grid menu');
    const accion = e.emergente.find((a) => a.texto.replace('&', '').startsWith(entrada));
    if (!comprobar(accion, `the grid menu has «${entrada}»`)) return null;
    await clic(accion.lugar);
    // The save asks for the file (in the page's memory) first.
    const d = await esperar(async () => { const e = await estado(); return (e.dialogos.length || llegadas.length > antes) && e; },
                            'the file dialog or the ' + que);
    if (d.dialogos.length) await enter();
    await esperar(() => llegadas.length > antes, 'the ' + que + ' download');
    return path.join(descargas, nombres[llegadas[llegadas.length - 1]]);
  };
  const csv = await descarga('Guardar tabla', 'CSV file');
  if (csv) comprobar(fs.readFileSync(csv, 'utf8').trim() === seccion('csv').trim(),
                     `the saved table is the desktop's:\n${fs.readFileSync(csv, 'utf8')}\n--- desktop ---\n${seccion('csv')}`);
  const pdf = await descarga('Imprimir tabla', 'PDF printout');
  if (pdf) {
    const texto = execFileSync('pdftotext', ['-enc', 'UTF-8', '-layout', pdf, '-']).toString('utf8');
    comprobar(texto.trim() === seccion('impresión').trim(),
              `the printout is the desktop's:\n${texto}\n--- desktop ---\n${seccion('impresión')}`);
  }

  await vaciarCampo('text_ini');
  await escribir('hola');
  await vaciarCampo('clave');
  await escribir('CIF.RAS');
  await enter();
  const mensaje = (await esperar(async () => (await estado()).mensaje, 'the bad key message'));
  comprobar(mensaje === 'ERROR : No se ha introducido la clave correctamente.', 'the bad key message: ' + mensaje);
  let v = await gancho('pruebaVolcar()');
  comprobar(v.campos.text_cifrad === cifrado,
            'nothing is enciphered while the message is on show: ' + JSON.stringify(v.campos));
  await enter();
  await esperar(async () => (await estado()).mensaje === undefined, 'the message to go');
  v = await esperar(async () => { const v = await gancho('pruebaVolcar()'); return v.campos.text_cifrad !== cifrado && v; },
                    'the encipherment after the message');
  comprobar(v.campos.text_ini === 'HOLA' && v.campos.text_cifrad.startsWith('OV NF'),
            'the text is enciphered with the matrix shown once the message is acknowledged: ' + JSON.stringify(v.campos));
  await cerrar(playfair);

  // An exercise sheet: the question how many, then the PDF download.
  const exp = practicas.find((p) => p.ventana === 'Form01_Exp');
  await abrir(exp);
  const antes = llegadas.length;
  await clicEn('ImprimirHoja');
  await esperar(async () => (await estado()).dialogos.includes('QInputDialog'), 'the question how many exercises');
  await enter();
  await esperar(() => llegadas.length > antes, 'the exercise sheet download');
  const hoja = execFileSync('pdftotext', ['-enc', 'UTF-8', '-layout', path.join(descargas, nombres[llegadas[llegadas.length - 1]]), '-'])
                 .toString('utf8');
  comprobar(hoja.includes(ref(exp).apertura.titulo) && /Soluci/.test(hoja),
            'the exercise sheet holds the window\'s title and the solutions:\n' + hoja.slice(0, 400));
  await cerrar(exp);

  // "Salir" ends the program; the page says so and offers to start again.
  await clicEn('ButtonSalir');
  const fin = await esperar(async () => {
    const t = await valor('document.getElementById("estado").textContent');
    return t === 'El programa ha terminado.' && t;
  }, 'the page to say the program has ended');
  comprobar(await valor('getComputedStyle(document.getElementById("empezar")).display !== "none"'),
            `the page offers to start again once «${fin}»`);
}

// The page's window against the desktop's: every value the desktop shows.
function ref(p) { return referencia.find((r) => r.ventana === p.ventana); }

function comparar(pagina, escritorio, que) {
  const diferencias = [];
  const recorrer = (a, b, ruta) => {
    if (b !== null && typeof b === 'object') {
      for (const k of Object.keys(b)) recorrer(a ? a[k] : undefined, b[k], ruta + '.' + k);
    } else if (a !== b) {
      diferencias.push(`${ruta}: page ${JSON.stringify(a)}, desktop ${JSON.stringify(b)}`);
    }
  };
  recorrer(pagina, escritorio, '');
  comprobar(diferencias.length === 0, `${que}: ${diferencias.slice(0, 5).join('; ')}`);
}

main();
